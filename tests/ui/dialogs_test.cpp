// The window's dialogs as their descriptions give them (form/dialog_description.h): for every
// dialog and each of its parts, the built dialog has the controls of that part and no other, of
// their kinds, with their object names, limits, default button, cells of the grid, margins and
// spacings, their order of the Tab key and the names screen readers say; its window title is
// "Lichtkurven". LK_TEST_SHOTS names a folder for a picture of each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "form/dialog_description.h"
#include "tests/support/catalogue_index.h"
#include "tests/support/offscreen_application.h"
#include "ui/TForm1.h"
#include "ui/controls.h"
#include "ui/dialog_builder.h"
#include "ui/lesson_setup.h"

namespace lk {
namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication("test_window_dialogs"));

// A dialog in one of its parts, and the lesson that makes the model show that part.
struct DialogCase {
  std::string_view Dialog;
  std::string_view Part;
  bool LessonsClassCode;
  Language In;
};

// Each dialog in each of its parts, in both languages where its texts change.
const DialogCase Cases[] = {
    {"classCode", "entry", false, Language::German},
    {"classCode", "entry", false, Language::English},
    {"classCode", "fixed", true, Language::German},
    {"saveQuestion", "", false, Language::German},
    {"saveQuestion", "", false, Language::English},
};

void PrintTo(const DialogCase& test, std::ostream* out) {
  *out << test.Dialog << " " << test.Part << (test.In == Language::English ? " en" : " de");
}

// A picture of the dialog into the folder LK_TEST_SHOTS names, if any.
void Shoot(QWidget& dialog, const DialogCase& test) {
  if (const QByteArray shots = qgetenv("LK_TEST_SHOTS"); !shots.isEmpty()) {
    dialog.grab().save(
        QString::fromLocal8Bit(shots) +
        QStringLiteral("/dialog-%1-%2-%3.png")
            .arg(FromUtf8(test.Dialog), FromUtf8(test.Part),
                 test.In == Language::English ? QStringLiteral("en") : QStringLiteral("de")));
  }
}

class DescribedDialogs : public ::testing::TestWithParam<DialogCase> {
 protected:
  void TearDown() override { form.reset(); }
  std::unique_ptr<TForm1> form;
};

const char* KindOf(DialogControlKind kind) {
  switch (kind) {
    case DialogControlKind::Text:
    case DialogControlKind::Message:
      return "QLabel";
    case DialogControlKind::TextField:
      return "QLineEdit";
    case DialogControlKind::PushButton:
      return "QPushButton";
  }
  return "";
}

TEST_P(DescribedDialogs, HaveWhatTheirDescriptionGives) {
  const DialogCase& test = GetParam();
  LessonSetup setup;
  if (test.LessonsClassCode) {
    setup.Settings.Class = Code("RFE8CV");
    setup.ClassCodeFromOption = true;
  }
  form = std::make_unique<TForm1>(std::move(setup));
  form->showMaximized();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const DialogSpec& described = DialogNamed(test.Dialog);
  const QPointer<QDialog> dialog(ShowDescribedDialog(*form, form->Core(), described.Id, test.In));
  ASSERT_FALSE(dialog.isNull());
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  if (described.Question) {
    // The desktop's question box: its text, its buttons with their roles.
    auto* box = qobject_cast<QMessageBox*>(dialog.data());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Lichtkurven"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    for (const DialogControlSpec& control : described.Controls) {
      SCOPED_TRACE(std::string(control.Id));
      if (control.Kind != DialogControlKind::PushButton) {
        EXPECT_EQ(box->text(), FromUtf8(DialogCaptionOf(control, test.In)));
        continue;
      }
      auto* button = box->findChild<QPushButton*>(FromUtf8(control.Id));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), FromUtf8(DialogCaptionOf(control, test.In)));
      EXPECT_EQ(box->defaultButton() == button, control.Default);
      EXPECT_EQ(box->escapeButton() == button, control.Cancel);
    }
    Shoot(*box, test);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isNull(); }));
    return;
  }
  EXPECT_EQ(dialog->objectName().toStdString(), described.WindowName);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Lichtkurven"));
  EXPECT_EQ(dialog->accessibleName(), FromUtf8(DialogTitleOf(described, test.In)));
  EXPECT_TRUE(dialog->isModal());
  EXPECT_GE(dialog->width(), described.MinimumWidth);
  auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->contentsMargins(),
            QMargins(described.Margin, described.Margin, described.Margin, described.Margin));
  EXPECT_EQ(grid->horizontalSpacing(), described.Spacing);
  EXPECT_EQ(grid->verticalSpacing(), described.Spacing);

  std::vector<std::pair<std::int32_t, QWidget*>> tabStops;
  for (const DialogControlSpec& control : described.Controls) {
    SCOPED_TRACE(std::string(control.Id));
    QWidget* widget = DialogControl(*dialog, control.Id);
    if (!InPart(control, test.Part)) {
      EXPECT_EQ(widget, nullptr) << "a control of another part";
      continue;
    }
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->inherits(KindOf(control.Kind))) << widget->metaObject()->className();
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, control.Row);
    EXPECT_EQ(column, control.Column);
    EXPECT_EQ(columnSpan, control.ColumnSpan);
    if (control.Kind == DialogControlKind::PushButton) {
      auto* button = static_cast<QPushButton*>(widget);
      EXPECT_EQ(button->isDefault(), control.Default);
      EXPECT_EQ(button->text(), FromUtf8(DialogCaptionOf(control, test.In)));
      EXPECT_TRUE(widget->isVisible());
    }
    if (control.Kind == DialogControlKind::TextField) {
      EXPECT_EQ(static_cast<QLineEdit*>(widget)->maxLength(), control.MaxLength);
    }
    if (!control.LabelFor.empty()) {
      QWidget* field = DialogControl(*dialog, control.LabelFor);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(static_cast<QLabel*>(widget)->buddy(), field);
      EXPECT_EQ(field->accessibleName(), static_cast<QLabel*>(widget)->text());
    }
    if (control.TabPosition) {
      tabStops.emplace_back(*control.TabPosition, widget);
    }
  }
  // The Tab key goes through the tab stops in the described order, from the first that the
  // dialog gives the focus.
  std::sort(tabStops.begin(), tabStops.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  ASSERT_FALSE(tabStops.empty());
  const auto onTabStop = [&tabStops] {
    return std::any_of(tabStops.begin(), tabStops.end(),
                       [](const auto& stop) { return stop.second == QApplication::focusWidget(); });
  };
  ASSERT_TRUE(QTest::qWaitFor(onTabStop)) << "the focus on no tab stop";
  const auto first = std::find_if(tabStops.begin(), tabStops.end(), [](const auto& stop) {
    return stop.second == QApplication::focusWidget();
  });
  ASSERT_NE(first, tabStops.end()) << "the focus on no tab stop";
  for (std::size_t i = 1; i < tabStops.size(); ++i) {
    const std::size_t from = static_cast<std::size_t>(first - tabStops.begin());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tabStops[(from + i) % tabStops.size()].second)
        << "tab " << i;
  }
  Shoot(*dialog, test);
  // Esc stands for the cancel button and closes it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DescribedDialogs, ::testing::ValuesIn(Cases));

// Every described dialog has a case above for each of its parts.
TEST(DescribedDialogsCases, CoverEveryPart) {
  for (const DialogSpec* dialog : DialogDescriptions()) {
    if (dialog->Screen) {
      continue;  // the page's alone
    }
    std::vector<std::string_view> parts;
    for (const DialogPartSpec& part : dialog->Parts) {
      parts.push_back(part.Id);
    }
    if (parts.empty()) {
      parts.push_back("");
    }
    for (const std::string_view part : parts) {
      bool covered = false;
      for (const DialogCase& test : Cases) {
        covered = covered || (test.Dialog == dialog->Id && test.Part == part);
      }
      EXPECT_TRUE(covered) << dialog->Id << " " << part;
    }
  }
}

}  // namespace
}  // namespace lk
