/*
 * Builds the group box where a teacher draws a new key or types one and sees the answers that
 * belong to it, and paints those answers on a page. The text of keyField drives it: a change is
 * read into a message, a table or neither, and a key from the newKey button goes through the same
 * field. The handlers share the last accepted key through current, and printing and saving build
 * their output from that key, not from the cells on screen. The widgets belong to the returned
 * box, which is also the context of the connections, so the handlers end with it.
 */
#include "ui/teachers_key.h"

#include <QAccessible>
#include <QFile>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "form/answer_csv.h"
#include "form/answer_table.h"
#include "form/lab_csv.h"
#include "form/lab_texts.h"
#include "model/class_code.h"
#include "ui/controls.h"
#include "ui/lab_dialogs.h"
#include "ui/window_host.h"

namespace lk {

namespace {

// The size is set in pixels because PaintAnswerPage scales its painter to 72 units an inch: one
// font pixel is then one point on paper at any resolution. A size set in points would be converted
// by the device's resolution and then scaled again.
QFont PageFont(int points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(points);
  font.setBold(bold);
  return font;
}

// A line of text that can be selected and copied but not changed, and reached with Tab.
QLineEdit* ShownText(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(true);
  return field;
}

QLabel* Paragraph(QWidget* parent, const QString& text, const char* name) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // As the dialog's other paragraphs: no tab stop (the key and the code are, in their fields).
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

// Takes Return and Enter in the field it watches, so that they do not reach the dialog's default
// button.
class ReturnKeeper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Key_Return is the key of the main keyboard, Key_Enter that of the keypad, and a QDialog
      // answers both with its default button. Returning true ends the event here, so the field
      // itself does not see it either.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// Lays out the widgets first and connects the handlers last. The lambdas copy the widget pointers
// and the language, which stay the same for the life of the part; what has to wait for a key
// starts hidden.
QWidget* MakeTeachersKeyPart(QWidget& dialog, Language language) {
  const auto text = [language](AnswerText which) {
    return FromUtf8(AnswerTextOf(which, language));
  };
  auto* part = new QGroupBox(text(AnswerText::Heading), &dialog);
  part->setObjectName(QStringLiteral("unknownsPart"));
  auto* layout = new QVBoxLayout(part);

  // A new key and its class code.
  auto* newKey = new QPushButton(text(AnswerText::NewKey), part);
  newKey->setObjectName(QStringLiteral("newKey"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Return could then press
  // them. The part's other buttons are set the same way.
  newKey->setAutoDefault(false);
  auto* shown = new QWidget(part);
  auto* shownLayout = new QFormLayout(shown);
  shownLayout->setContentsMargins(0, 0, 0, 0);
  QLineEdit* shownKey = ShownText(shown, "shownKey");
  QLineEdit* shownCode = ShownText(shown, "shownCode");
  shownLayout->addRow(text(AnswerText::KeyCaption), shownKey);
  shownLayout->addRow(text(AnswerText::CodeCaption), shownCode);
  shown->hide();
  auto* top = new QHBoxLayout;
  top->addWidget(newKey);
  top->addWidget(shown, 1);
  layout->addLayout(top);
  layout->addWidget(Paragraph(part, text(AnswerText::KeyNote), "keyNote"));

  // The field for a key, its message and the answer table it opens.
  auto* fieldRow = new QFormLayout;
  auto* field = new QLineEdit(part);
  field->setObjectName(QStringLiteral("keyField"));
  field->setMaxLength(64);
  fieldRow->addRow(text(AnswerText::KeyField), field);
  // The table follows what is typed; Return in the field does not close the dialog.
  field->installEventFilter(new ReturnKeeper(field));
  layout->addLayout(fieldRow);
  QLabel* message = Paragraph(part, {}, "keyMessage");
  message->setStyleSheet(QStringLiteral("color: #a00000;"));
  message->hide();
  layout->addWidget(message);
  // A new key shows its code at once, its answers only when the teacher asks for them (in front
  // of a class, on a projector).
  auto* ask = new QPushButton(text(AnswerText::ShowAnswers), part);
  ask->setObjectName(QStringLiteral("showAnswers"));
  ask->setAutoDefault(false);
  ask->hide();
  layout->addWidget(ask, 0, Qt::AlignLeft);
  auto* answers = new QWidget(part);
  answers->setObjectName(QStringLiteral("answers"));
  auto* answersLayout = new QVBoxLayout(answers);
  answersLayout->setContentsMargins(0, 0, 0, 0);
  QLabel* caption = Paragraph(answers, {}, "tableCaption");
  answersLayout->addWidget(caption);
  auto* table = new QTableWidget(5, static_cast<int>(AnswerTableColumns), answers);
  table->setObjectName(QStringLiteral("answerTable"));
  QStringList header;
  for (const std::string_view column : AnswerTableHeader(language)) {
    header << FromUtf8(column);
  }
  table->setHorizontalHeaderLabels(header);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::ContiguousSelection);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  // Its five rows show whole; should a larger font need more room, it scrolls.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < table->columnCount(); ++column) {
      // Each cell gets its item here, once, and the table owns it. The textChanged handler writes
      // through table->item() without a check, so it needs every one of them to exist.
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      table->setItem(row, column, item);
    }
  }
  table->resizeRowsToContents();
  // The rows must have their final height first, as rowHeight(0) stands for all five. A header of
  // 25 pixels, rows of 30 and a frame of 1 give 25 + 150 + 2 = 177.
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + 5 * table->rowHeight(0) +
                        2 * table->frameWidth());
  answersLayout->addWidget(table);
  answersLayout->addWidget(Paragraph(answers, text(AnswerText::StretchNote), "stretchNote"));
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton(text(AnswerText::Print), answers);
  print->setObjectName(QStringLiteral("printAnswers"));
  print->setAutoDefault(false);
  auto* save = new QPushButton(text(AnswerText::SaveCsv), answers);
  save->setObjectName(QStringLiteral("saveAnswers"));
  save->setAutoDefault(false);
  buttons->addWidget(print);
  buttons->addWidget(save);
  buttons->addStretch(1);
  answersLayout->addLayout(buttons);
  answers->hide();
  layout->addWidget(answers);
  layout->addWidget(Paragraph(part, text(AnswerText::WindowClassCode), "classCodeHowTo"));

  // The key whose table is shown.
  auto current = std::make_shared<std::optional<TeacherKey>>();
  // Read once for the whole part, so that the table on screen, the printed page and the file use
  // the same separator even if the regional settings change meanwhile.
  const std::string decimal = CurrentDecimalSeparator();
  // Each lambda holds its own copies of what it captures. That is why current is a shared pointer:
  // the key set here is the one that the print and save handlers find.
  QObject::connect(field, &QLineEdit::textChanged, part, [=](const QString& typed) {
    ask->hide();
    const TypedKey read = ReadTypedKey(typed.toStdString(), language, decimal);
    const QString said = FromUtf8(read.Message);
    // While the same message stands, further typing sends no new alert, so a screen reader is not
    // made to repeat it at every character.
    if (message->text() != said) {
      message->setText(said);
      if (!said.isEmpty()) {
        // A screen reader reads the message out as it appears.
        QAccessibleEvent event(message, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
      }
    }
    message->setVisible(!said.isEmpty());
    field->setAccessibleDescription(said);
    if (!read.Message.empty()) {
      // What is no key changes nothing: the table of the last key stays.
      return;
    }
    // From here on there is no message. Either a table came with the text, or there is none and
    // the kept key is dropped as well, so that print and save have nothing left to work on.
    answers->setVisible(read.Table.has_value());
    if (!read.Table) {
      current->reset();
      return;
    }
    *current = ParseTeacherKey(read.Table->Key).Value;
    caption->setText(FromUtf8(read.Table->Caption));
    table->setAccessibleName(caption->text());
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        table->item(row, column)
            ->setText(FromUtf8(
                read.Table->Rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
      }
    }
  });
  QObject::connect(newKey, &QPushButton::clicked, part, [=] {
    std::array<quint32, 3> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    std::array<std::uint8_t, TeacherKeySymbols> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Takes the words apart from the lowest byte up: i = 5 reads word 1 shifted right by 8 bits,
      // its second-lowest byte, and the cast drops the bits above. The three words hold 12 bytes,
      // so TeacherKeySymbols must not be greater than 12.
      bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    }
    const TeacherKey key = MakeTeacherKey(bytes);
    shownKey->setText(FromUtf8(KeyText(key)));
    shownCode->setText(FromUtf8(CodeText(ClassCodeOf(key))));
    shown->show();
    // This runs the textChanged handler at once, which fills the table, shows the answers and
    // hides the ask button. The two calls after it turn that round, so they must stay below: put
    // first, they would be undone and the answers would appear unasked.
    field->setText(shownKey->text());
    answers->hide();
    ask->show();
    ask->setFocus(Qt::OtherFocusReason);
  });
  QObject::connect(ask, &QPushButton::clicked, part, [=] {
    ask->hide();
    // The table was already filled when the key went into the field; here it is merely uncovered.
    // The focus moves on to it because the button that had it is now hidden.
    answers->show();
    table->setFocus(Qt::OtherFocusReason);
  });
  QObject::connect(print, &QPushButton::clicked, part, [=] {
    if (!*current) {
      return;
    }
    // Made from the kept key, not from the field: after a text that is no key, this is still the
    // table that stands on the screen.
    const AnswerTable shownTable = MakeAnswerTable(**current, language, decimal);
    QPrinter printer(QPrinter::HighResolution);
    // Page size, orientation and margins are set before the dialog, so that it opens with them.
    // When SetUpPrinter returns false, nothing is painted.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    printer.setDocName(FromUtf8(std::string(AnswerTextOf(AnswerText::DocumentName, language)) +
                                "-" + shownTable.Code));
    if (Dialogs().SetUpPrinter(part->window(), printer)) {
      PaintAnswerPage(printer, shownTable, language);
    }
  });
  QObject::connect(save, &QPushButton::clicked, part, [=] {
    if (!*current) {
      return;
    }
    const std::string name = std::string(AnswerTextOf(AnswerText::DocumentName, language)) + "-" +
                             CodeText(ClassCodeOf(**current)) + ".csv";
    const QString path = Dialogs().SavePath(part->window(), FromUtf8(name),
                                            FromUtf8(LabTextOf(LabText::FileFilter, language)));
    if (path.isEmpty()) {
      return;
    }
    const std::string bytes = WriteAnswerCsv(**current, language, CsvConventionFor(decimal));
    QFile file(path);
    // The steps run from left to right and stop at the first failure, so errorString() tells of
    // that step. flush() is part of the test because write() may just fill the buffer, and a full
    // disk can show up first when the buffer is written out.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.flush();
    message->setText(written ? QString() : file.errorString());
    message->setVisible(!written);
  });
  return part;
}

// Works down the page with y, the top of the next free space: both lambdas hold it by reference,
// draw there and move it on. The order of the calls is therefore the order on paper.
bool PaintAnswerPage(QPagedPaintDevice& device, const AnswerTable& table, Language language) {
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  // From here on one unit is 1/72 inch. At 1200 dpi the scale is 1200 / 72 = 16.67; A4 with side
  // margins of 20 mm leaves 170 mm, which makes width about 482 units.
  const double xScale = device.logicalDpiX() / 72.0;
  const double yScale = device.logicalDpiY() / 72.0;
  painter.scale(xScale, yScale);
  const double width = device.width() / xScale;
  painter.setPen(QPen(Qt::black, 0.5));
  double y = 0;
  const auto line = [&](const QString& value, int points, bool bold) {
    painter.setFont(PageFont(points, bold));
    // Measures the wrapped text before drawing it. The 1000 units are just room to measure in; y
    // moves on by the height the text really takes plus a gap of 8, so a caption of two lines
    // pushes down what follows.
    const QRectF bounds =
        painter.boundingRect(QRectF(0, y, width, 1000), Qt::AlignLeft | Qt::TextWordWrap, value);
    painter.drawText(bounds, Qt::AlignLeft | Qt::TextWordWrap, value);
    y += bounds.height() + 8;
  };
  line(FromUtf8(AnswerTextOf(AnswerText::PrintTitle, language)), 14, true);
  line(FromUtf8(table.Caption), 12, false);
  // The table as a ruled grid, the first column wider for the captions.
  const std::array<double, AnswerTableColumns> widths{width * 0.4, width * 0.2, width * 0.4};
  // Draws one row of touching boxes, 18 units high, with the text kept 4 units off the side rules.
  // The column widths add up to the full page width; a header and five rows take 6 × 18 = 108
  // units.
  const auto row = [&](const auto& cells, bool bold) {
    painter.setFont(PageFont(10, bold));
    double x = 0;
    for (std::size_t c = 0; c < AnswerTableColumns; ++c) {
      const QRectF box(x, y, widths[c], 18);
      painter.drawRect(box);
      painter.drawText(box.adjusted(4, 0, -4, 0),
                       (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                       FromUtf8(cells[c]));
      x += widths[c];
    }
    y += 18;
  };
  row(AnswerTableHeader(language), true);
  for (const auto& cells : table.Rows) {
    row(cells, false);
  }
  y += 10;
  line(FromUtf8(AnswerTextOf(AnswerText::StretchNote, language)), 10, false);
  return painter.end();
}

}  // namespace lk
