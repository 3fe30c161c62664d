/*
 * Shows a class's table files in a window-modal dialog and paints the same content on pages.
 * OverviewDialog owns the ClassOverview: opening or removing a file and typing the key change it,
 * after which Refresh fetches new content and refills lines, captions and tables. Print and Save
 * ask the overview again instead of reading the widgets, with the decimal separator current at
 * that moment. PaintClassOverview passes the content to PagePainter, which carries the height
 * reached from piece to piece. Pieces are measured before they are painted, since page breaks are
 * decided between the two.
 */
#include "ui/class_overview_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRectF>
#include <QSaveFile>
#include <QScreen>
#include <QSizePolicy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "form/lab_csv.h"
#include "form/lab_texts.h"
#include "texts/translate.h"
#include "ui/controls.h"
#include "ui/dialog_size.h"
#include "ui/lab_dialogs.h"
#include "ui/window_host.h"

namespace lk {

namespace {

// Has to match the context written in the LK_TRANSLATE calls below, or texts would be looked up
// under another context than the one they are marked for.
constexpr std::string_view Context = "lk::Overview";

QString Text(std::string_view german, Language language) {
  return FromUtf8(Translate(Context, german, language));
}

// --- The printed pages ---------------------------------------------------------------------------

QFont PageFont(int points, bool bold) {
  // Pixels, not points: PagePainter scales the painter so that one unit is 1/72 inch, the size of
  // a point. A point size would be converted by the device's resolution a second time.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(points);
  font.setBold(bold);
  return font;
}

constexpr double TitleHeight = 24;
constexpr double Gap = 12;
constexpr double RowHeight = 15;
constexpr double CellPadding = 3;
// Above and below a cell's lines of text.
constexpr double LinePadding = 2;
constexpr int TextPoints = 9;

// Paints page after page: keeps the place on the page and starts a new one where the next piece
// does not fit.
class PagePainter {
 public:
  // Needs a painter that has already begun on the device. At 1200 dpi the scale is 1200 / 72,
  // about 16.7, and a printable width of 180 mm comes out as about 510 units. Dividing the
  // device's size by the same scale keeps width_ and height_ in the units of the drawing.
  PagePainter(QPagedPaintDevice& device, QPainter& painter) : device_(device), painter_(painter) {
    const double xScale = device.logicalDpiX() / 72.0;
    const double yScale = device.logicalDpiY() / 72.0;
    painter.scale(xScale, yScale);
    width_ = device.width() / xScale;
    height_ = device.height() / yScale;
  }
  double Width() const { return width_; }
  double& Y() { return y_; }
  // Makes room for `height`; true when that needed a new page.
  bool Room(double height) {
    // On a fresh page even a piece taller than the page counts as fitting, as another page would
    // give it no more room and leave a blank one behind. With 757 units of height, a row of 15 at
    // 750 moves on; at 740 it stays.
    if (y_ + height <= height_ || y_ == 0) {
      return false;
    }
    device_.newPage();
    y_ = 0;
    return true;
  }
  void Paragraph(const QString& text, int points, bool bold) {
    painter_.setFont(PageFont(points, bold));
    // The height of 10000 lets the wrapped text grow downwards while width_ limits its lines. The
    // rectangle for painting is built after Room, which may have set y_ back to 0.
    const QRectF bounds =
        painter_.boundingRect(QRectF(0, 0, width_, 10000), Qt::AlignLeft | Qt::TextWordWrap, text);
    Room(bounds.height());
    painter_.drawText(QRectF(0, y_, width_, bounds.height()), Qt::AlignLeft | Qt::TextWordWrap,
                      text);
    y_ += bounds.height() + 3;
  }
  // Each row is measured before Room is asked, because a row is not split between pages. An empty
  // header means no columns, and leaving early also spares ColumnWidths a division by a total of
  // zero.
  void Table(const OverviewTable& table) {
    if (table.Header.empty()) {
      return;
    }
    const QFont bold = PageFont(TextPoints, true);
    const QFont plain = PageFont(TextPoints, false);
    std::vector<OverviewCell> header;
    for (const std::string& title : table.Header) {
      header.push_back(OverviewCell{title, false});
    }
    const std::vector<double> widths = ColumnWidths(table, header, bold, plain);
    // Every text whole: wrapped in its cell at the spaces, inside a word only where the word is
    // wider than its column; the row as tall as its tallest cell.
    const auto wrap = [](const OverviewCell& cell) {
      // Used for both measuring and painting, so that a text breaks at the same places in both and
      // fits the height worked out for it.
      QTextOption option((cell.Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      return option;
    };
    const auto height = [&](const std::vector<OverviewCell>& cells, bool isHeader) {
      // boundingRect measures with the painter's current font, so the font has to be set before
      // the loop.
      painter_.setFont(isHeader ? bold : plain);
      double tallest = RowHeight;
      for (std::size_t c = 0; c < widths.size() && c < cells.size(); ++c) {
        const QRectF room(0, 0, widths[c] - 2 * CellPadding, 10000);
        const QRectF used = painter_.boundingRect(room, FromUtf8(cells[c].Text), wrap(cells[c]));
        // The row grows with its tallest cell but does not fall below RowHeight: a text 11 units
        // high gives 11 + 2 * 2 = 15, one of 22 gives 26.
        tallest = std::max(tallest, used.height() + 2 * LinePadding);
      }
      return tallest;
    };
    const auto row = [&](const std::vector<OverviewCell>& cells, bool isHeader, double tall) {
      painter_.setFont(isHeader ? bold : plain);
      double x = 0;
      for (std::size_t c = 0; c < widths.size(); ++c) {
        const QRectF box(x, y_, widths[c], tall);
        painter_.drawRect(box);
        if (c < cells.size()) {
          painter_.drawText(box.adjusted(CellPadding, LinePadding, -CellPadding, -LinePadding),
                            FromUtf8(cells[c].Text), wrap(cells[c]));
        }
        x += widths[c];
      }
      y_ += tall;
    };
    const double headerHeight = height(header, true);
    y_ += Gap / 2;
    // Asks for caption, header and a row of the least height together: with a header of 15 that is
    // 24 + 15 + 15 = 54 units. Otherwise a caption could stand alone at the foot of a page.
    Room(TitleHeight + headerHeight + RowHeight);
    Paragraph(FromUtf8(table.Caption), 11, true);
    row(header, true, headerHeight);
    for (const auto& cells : table.Rows) {
      const double tall = height(cells, false);
      // The row's height still holds on the new page, since the columns keep their widths; only
      // the header has to go first.
      if (Room(tall)) {
        row(header, true, headerHeight);
      }
      row(cells, false, tall);
    }
    y_ += Gap;
  }

 private:
  // The columns together as wide as the page. Where every text fits on one line, each column
  // is as wide as its widest text and the rest of the page is shared out among them; otherwise
  // each keeps at least its longest word and the wider texts wrap.
  std::vector<double> ColumnWidths(const OverviewTable& table,
                                   const std::vector<OverviewCell>& header, const QFont& bold,
                                   const QFont& plain) const {
    const std::size_t count = header.size();
    std::vector<double> natural(count, 0);
    std::vector<double> least(count, 0);
    const auto measure = [&](std::size_t c, const std::string& text, const QFont& font) {
      const QFontMetricsF metrics(font);
      const QString shown = FromUtf8(text);
      natural[c] = std::max(natural[c], metrics.horizontalAdvance(shown));
      for (const QString& word : shown.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        least[c] = std::max(least[c], metrics.horizontalAdvance(word));
      }
    };
    for (std::size_t c = 0; c < count; ++c) {
      measure(c, header[c].Text, bold);
      for (const auto& cells : table.Rows) {
        if (c < cells.size()) {
          measure(c, cells[c].Text, plain);
        }
      }
      // The padding on both sides and 2 units to spare: a text of 40 units asks for 48. The total
      // is thus above zero even when the texts are empty.
      natural[c] += 2 * CellPadding + 2;
      least[c] += 2 * CellPadding + 2;
    }
    const auto sum = [](const std::vector<double>& values) {
      double total = 0;
      for (const double v : values) {
        total += v;
      }
      return total;
    };
    const double naturalTotal = sum(natural);
    if (naturalTotal <= width_) {
      for (double& w : natural) {
        // One common factor fills the page and keeps the proportions: columns of 100 and 155 on
        // 510 units become 200 and 310.
        w *= width_ / naturalTotal;
      }
      return natural;
    }
    const double leastTotal = sum(least);
    if (leastTotal >= width_) {
      // Not even the longest words fit side by side: they break too.
      for (double& w : least) {
        // Shrinks in proportion: 600 and 420 on 510 units become 300 and 210.
        w *= width_ / leastTotal;
      }
      return least;
    }
    // The room beyond the longest words goes to the columns that want more, as much more as
    // each wants.
    const double spare = width_ - leastTotal;
    // Above zero here, as naturalTotal is over width_ and leastTotal under it. Example on 510
    // units: least 100 and 100, natural 200 and 500 give spare 310 and wanted 500; the widths are
    // 100 + 310 * 100 / 500 = 162 and 100 + 310 * 400 / 500 = 348, together 510 again.
    const double wanted = naturalTotal - leastTotal;
    std::vector<double> widths(count);
    for (std::size_t c = 0; c < count; ++c) {
      widths[c] = least[c] + spare * (natural[c] - least[c]) / wanted;
    }
    return widths;
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  double width_ = 0;
  double height_ = 0;
  double y_ = 0;
};

// --- The dialog ----------------------------------------------------------------------------------

QTableWidget* NewTable(QWidget& parent, const char* name) {
  auto* table = new QTableWidget(&parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  // Tab moves on to the next control instead of walking through the cells.
  table->setTabKeyNavigation(false);
  return table;
}

// Can be called again on a filled table: setItem takes over the new item and deletes the one it
// replaces. Rows shorter than the header are filled up with empty cells.
void Fill(QTableWidget& table, const OverviewTable& content) {
  table.setAccessibleName(FromUtf8(content.Caption));
  table.setColumnCount(static_cast<int>(content.Header.size()));
  QStringList header;
  for (const std::string& title : content.Header) {
    header << FromUtf8(title);
  }
  table.setHorizontalHeaderLabels(header);
  table.setRowCount(static_cast<int>(content.Rows.size()));
  for (int r = 0; r < table.rowCount(); ++r) {
    const auto& cells = content.Rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < table.columnCount(); ++c) {
      const OverviewCell cell = static_cast<std::size_t>(c) < cells.size()
                                    ? cells[static_cast<std::size_t>(c)]
                                    : OverviewCell{};
      auto* item = new QTableWidgetItem(FromUtf8(cell.Text));
      item->setTextAlignment((cell.Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      table.setItem(r, c, item);
    }
  }
  table.resizeColumnsToContents();
}

// Keeps the overview and the widgets that show it. The widgets are children of the dialog and go
// with it; the raw pointers own nothing. A change to overview_ has to be followed by Refresh, or
// tables and buttons would lag behind.
class OverviewDialog : public QDialog {
 public:
  OverviewDialog(QWidget& parent, Language language) : QDialog(&parent), language_(language) {
    setObjectName(QStringLiteral("ClassOverviewDialog"));
    setWindowTitle(FromUtf8(OverviewTitle(language)));
    auto* layout = new QVBoxLayout(this);
    lines_ = new QLabel(this);
    lines_->setObjectName(QStringLiteral("lines"));
    lines_->setWordWrap(true);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Every line stays whole; the tables give up room first.
    lines_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    layout->addWidget(lines_);

    auto* fileButtons = new QHBoxLayout;
    open_ = Button(LK_TRANSLATE("lk::Overview", "Dateien öffnen…"), "openFiles");
    remove_ = Button(LK_TRANSLATE("lk::Overview", "Datei herausnehmen"), "removeFile");
    fileButtons->addWidget(open_);
    fileButtons->addWidget(remove_);
    fileButtons->addStretch();
    layout->addLayout(fileButtons);

    // The order of these calls fixes the order in captions_. Refresh pairs captions, widgets and
    // tables by index, so a change here has to be made there too.
    files_ = Captioned(*layout, "files", 2);
    supernovae_ = Captioned(*layout, "supernovae", 2);
    values_ = Captioned(*layout, "values", 3);

    auto* keyRow = new QHBoxLayout;
    auto* keyLabel =
        new QLabel(Text(LK_TRANSLATE("lk::Overview", "&Lehrerschlüssel:"), language), this);
    key_ = new QLineEdit(this);
    key_->setObjectName(QStringLiteral("key"));
    // The key is the teacher's secret: hidden once typed, as on a projected screen.
    key_->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    key_->setAccessibleName(Text(LK_TRANSLATE("lk::Overview", "Lehrerschlüssel"), language));
    key_->setPlaceholderText(QStringLiteral("XXXX-XXXX-XXXX"));
    keyLabel->setBuddy(key_);
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(key_, 1);
    layout->addLayout(keyRow);

    auto* buttons = new QHBoxLayout;
    print_ = Button(LK_TRANSLATE("lk::Overview", "Drucken…"), "print");
    save_ = Button(LK_TRANSLATE("lk::Overview", "Speichern…"), "save");
    auto* close = Button(LK_TRANSLATE("lk::Overview", "Schließen"), "close");
    buttons->addWidget(print_);
    buttons->addWidget(save_);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(open_, &QPushButton::clicked, this, [this] { OpenFiles(); });
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveFile(); });
    connect(print_, &QPushButton::clicked, this, [this] { Print(); });
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(key_, &QLineEdit::textChanged, this, [this](const QString& typed) {
      // Runs on each change of the text, so SetKey also gets half-typed keys and, once the field
      // is cleared, an empty one.
      overview_.SetKey(typed.toStdString());
      Refresh();
    });
    connect(files_, &QTableWidget::itemSelectionChanged, this,
            [this] { remove_->setEnabled(!files_->selectedItems().isEmpty()); });

    // As large as the screen leaves room for, at most a comfortable size.
    QSize size(960, 700);
    if (const QScreen* screen = parent.screen()) {
      // An available area of 1024 x 728 allows 1000 x 680, which cuts 960 x 700 down to 960 x 680.
      size = size.boundedTo(screen->availableGeometry().size() - QSize(24, 48));
    }
    resize(size);
    // Needs the widgets and captions above to exist, as it fills and enables them.
    Refresh();
    // The lines over the tables grow with the files opened; the tables give up room first.
    GrowWithContent(*this);
  }

 private:
  QPushButton* Button(std::string_view german, const char* name) {
    auto* button = new QPushButton(Text(german, language_), this);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a dialog are auto-default otherwise, and Enter in the key field would press one
    // of them.
    button->setAutoDefault(false);
    return button;
  }
  QTableWidget* Captioned(QVBoxLayout& layout, const char* name, int stretch) {
    auto* caption = new QLabel(this);
    caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    QTableWidget* table = NewTable(*this, name);
    caption->setBuddy(table);
    layout.addWidget(caption);
    layout.addWidget(table, stretch);
    captions_.push_back(caption);
    return table;
  }
  std::string Separator() const { return CurrentDecimalSeparator(); }

  void Refresh() {
    const OverviewContent content = overview_.Content(Separator(), language_);
    lines_->setText(FromUtf8([&] {
      std::string text;
      for (const std::string& line : content.Lines) {
        text += (text.empty() ? "" : "\n") + line;
      }
      return text;
    }()));
    lines_->setAccessibleName(lines_->text());
    // Read before Fill changes the number of rows, which can move the current row.
    const int selected = files_->currentRow();
    const OverviewTable* tables[] = {&content.Files, &content.Supernovae, &content.Values};
    QTableWidget* widgets[] = {files_, supernovae_, values_};
    for (std::size_t i = 0; i < 3; ++i) {
      captions_[i]->setText(FromUtf8(tables[i]->Caption));
      Fill(*widgets[i], *tables[i]);
    }
    if (selected >= 0 && files_->rowCount() > 0) {
      // Keeps the choice at the same place, or on the last row when that place is gone: after the
      // last of three files is removed, min(2, 1) selects row 1.
      files_->selectRow(std::min(selected, files_->rowCount() - 1));
    }
    remove_->setEnabled(!files_->selectedItems().isEmpty());
    print_->setEnabled(overview_.FileCount() > 0);
    save_->setEnabled(overview_.FileCount() > 0);
  }

  // Hands the readable files to the overview and reports the failures together at the end.
  // contents, names and shown grow in step, so one index means the same file in each; a file that
  // cannot be opened enters none of them.
  void OpenFiles() {
    const QStringList paths =
        Dialogs().OpenPaths(this, FromUtf8(LabTextOf(LabText::FileFilter, language_)));
    std::vector<QByteArray> contents;
    std::vector<std::string> names;
    std::vector<std::string> shown;
    QStringList problems;
    for (const QString& path : paths) {
      const QFileInfo info(path);
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) {
        problems << FromUtf8(
            FillIn(LabTextOf(LabText::ReadFailed, language_), {info.fileName().toStdString()}));
        continue;
      }
      // One byte over the limit is enough to tell that a file is too large, without loading the
      // rest of it.
      contents.push_back(file.read(static_cast<qint64>(MaxTableFileBytes) + 1));
      names.push_back(info.canonicalFilePath().toStdString());
      shown.push_back(info.fileName().toStdString());
    }
    std::vector<CsvFileInput> inputs;
    for (std::size_t i = 0; i < contents.size(); ++i) {
      // The string_view points into contents, which has to stay unchanged until AddOverviewFiles
      // has returned.
      inputs.push_back(CsvFileInput{
          names[i],
          std::string_view(contents[i].constData(), static_cast<std::size_t>(contents[i].size()))});
    }
    for (const CsvFileError& error : AddOverviewFiles(overview_, inputs, shown)) {
      // error.File counts the inputs, not the chosen paths: with the second of three paths
      // unreadable, index 1 is the third path.
      problems << FromUtf8(OpenErrorText(error.Error, shown[error.File], language_));
    }
    Refresh();
    if (!problems.isEmpty()) {
      QMessageBox::warning(this, windowTitle(), problems.join(QStringLiteral("\n\n")));
    }
  }

  void RemoveFile() {
    const int row = files_->currentRow();
    // A table can have a current row without a selection, so both are checked. Using the row as
    // index relies on the table listing the files in the overview's order.
    if (row < 0 || files_->selectedItems().isEmpty()) {
      return;
    }
    overview_.Remove(static_cast<std::size_t>(row));
    Refresh();
    files_->setFocus(Qt::OtherFocusReason);
  }

  void Print() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before SetUpPrinter, so that it starts from these values; PagePainter later reads the
    // real size from the printer. A4 with 15 mm margins leaves 180 x 267 mm, about 510 x 757
    // units.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(FromUtf8(OverviewFileName(language_)));
    if (!Dialogs().SetUpPrinter(this, printer)) {
      return;
    }
    PaintClassOverview(printer, overview_.Content(Separator(), language_));
  }

  void Save() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested =
        QDir(folder).filePath(FromUtf8(OverviewFileName(language_)) + QStringLiteral(".csv"));
    const QString path =
        Dialogs().SavePath(this, suggested, FromUtf8(LabTextOf(LabText::FileFilter, language_)));
    if (path.isEmpty()) {
      return;
    }
    const std::string bytes = overview_.Csv(language_, CsvConventionFor(Separator()));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit puts it in place, so a failed write leaves
    // an existing file as it was. Comparing the lengths makes a short write count as a failure
    // too.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.commit();
    if (!written) {
      // Fetched first, because cancelWriting sets an error text of its own.
      const QString reason = file.errorString();
      file.cancelWriting();
      QMessageBox::warning(
          this, windowTitle(),
          FromUtf8(FillIn(LabTextOf(LabText::SaveFailed, language_),
                          {QFileInfo(path).fileName().toStdString(), reason.toStdString()})));
    }
  }

  Language language_;
  ClassOverview overview_;
  QLabel* lines_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* save_ = nullptr;
  QTableWidget* files_ = nullptr;
  QTableWidget* supernovae_ = nullptr;
  QTableWidget* values_ = nullptr;
  QLineEdit* key_ = nullptr;
  std::vector<QLabel*> captions_;
};

}  // namespace

bool PaintClassOverview(QPagedPaintDevice& device, const OverviewContent& content) {
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  painter.setPen(QPen(Qt::black, 0.5));
  PagePainter page(device, painter);
  page.Paragraph(FromUtf8(content.Title), 16, true);
  page.Y() += 4;
  for (const std::string& line : content.Lines) {
    page.Paragraph(FromUtf8(line), 10, false);
  }
  page.Table(content.Files);
  page.Table(content.Supernovae);
  page.Table(content.Values);
  return painter.end();
}

QDialog* ShowClassOverviewDialog(QWidget& parent, Language language, QWidget* openedBy) {
  auto* dialog = new OverviewDialog(parent, language);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  // Taken before open(), which moves the focus into the dialog. The QPointer turns null if the
  // widget is destroyed meanwhile, and the handler then does nothing.
  const QPointer<QWidget> opener(openedBy != nullptr ? openedBy : QApplication::focusWidget());
  QObject::connect(dialog, &QDialog::finished, &parent, [opener] {
    if (opener) {
      opener->activateWindow();
      opener->setFocus(Qt::OtherFocusReason);
    }
  });
  dialog->open();
  dialog->activateWindow();
  // Found by the object name given in the constructor, so the two have to stay the same.
  if (auto* open = dialog->findChild<QPushButton*>(QStringLiteral("openFiles"))) {
    open->setFocus(Qt::ActiveWindowFocusReason);
  }
  return dialog;
}

}  // namespace lk
