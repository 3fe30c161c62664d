#include "ui/lab_print.h"

#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <array>
#include <cstddef>
#include <string>

#include "assets/pictures.h"
#include "form/evaluation.h"
#include "form/lab_diagram.h"
#include "form/lab_texts.h"
#include "plot/evaluation_diagram.h"
#include "ui/controls.h"

namespace lk {

namespace {

// A font of the page, its size in points (the painter works in points).
QFont PageFont(int points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(points);
  font.setBold(bold);
  return font;
}

// The page's measures in points.
constexpr double TitleHeight = 24;
constexpr double Gap = 14;
constexpr double DiagramPrintedWidth = 450;  // 600 pixels at 96 per inch, as on the screen
constexpr double DiagramPrintedHeight = DiagramPrintedWidth * DiagramHeight / DiagramWidth;
constexpr int DiagramEnlargement = 4;  // about 380 pixels per inch on paper
constexpr double HeaderRowHeight = 18;
constexpr double RowHeight = 16;
constexpr double CellPadding = 4;

}  // namespace

bool PaintEvaluationPage(QPagedPaintDevice& device, const Lab& lab,
                         std::string_view decimalSeparator, Language language, bool answersShown) {
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  const double xScale = device.logicalDpiX() / 72.0;
  const double yScale = device.logicalDpiY() / 72.0;
  painter.scale(xScale, yScale);
  const double width = device.width() / xScale;
  painter.setPen(QPen(Qt::black, 0.5));
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const EvaluationContent content =
      DescribeEvaluation(lab, decimalSeparator, language, answersShown);

  double y = 0;
  painter.setFont(PageFont(16, true));
  painter.drawText(QRectF(0, y, width, TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   FromUtf8(LabTextOf(LabText::PrintTitle, language)));
  y += TitleHeight + Gap;

  // The diagram, each pixel a block of whole device pixels before the page scales it.
  const Bitmap diagram = DrawLabDiagram(lab, decimalSeparator, language, answersShown);
  const QImage enlarged = ImageView(diagram).scaled(DiagramWidth * DiagramEnlargement,
                                                    DiagramHeight * DiagramEnlargement,
                                                    Qt::IgnoreAspectRatio, Qt::FastTransformation);
  painter.drawImage(QRectF(0, y, DiagramPrintedWidth, DiagramPrintedHeight), enlarged);
  y += DiagramPrintedHeight + Gap;

  // The table as a ruled grid: the header row, then one row per own record.
  const double column = width / static_cast<double>(EvaluationColumnCount);
  const auto& header = EvaluationHeader(language);
  const auto cell = [&](std::size_t index, double top, double height) {
    return QRectF(column * static_cast<double>(index), top, column, height);
  };
  const auto text = [&](const QRectF& box, std::size_t index, const QString& value) {
    const Qt::Alignment alignment = index == 0 ? Qt::AlignLeft : Qt::AlignHCenter;
    painter.drawText(box.adjusted(CellPadding, 0, -CellPadding, 0), alignment | Qt::AlignVCenter,
                     value);
  };
  painter.setFont(PageFont(10, true));
  for (std::size_t i = 0; i < EvaluationColumnCount; ++i) {
    const QRectF box = cell(i, y, HeaderRowHeight);
    painter.drawRect(box);
    painter.drawText(box.adjusted(CellPadding, 0, -CellPadding, 0), Qt::AlignCenter,
                     FromUtf8(header[i]));
  }
  y += HeaderRowHeight;
  painter.setFont(PageFont(10, false));
  for (const auto& row : content.Rows) {
    for (std::size_t i = 0; i < EvaluationColumnCount; ++i) {
      const QRectF box = cell(i, y, RowHeight);
      painter.drawRect(box);
      text(box, i, QString::fromStdString(row[i]));
    }
    y += RowHeight;
  }
  y += Gap;

  // The fit, the points and the surveys' value, the last one wrapped to the page's width.
  const auto line = [&](const std::string& value, int points, bool bold) {
    if (value.empty()) {
      return;
    }
    painter.setFont(PageFont(points, bold));
    const QRectF bounds = painter.boundingRect(
        QRectF(0, y, width, 1000), Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdString(value));
    painter.drawText(bounds, Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdString(value));
    y += bounds.height() + 4;
  };
  line(content.FitLine, 12, true);
  line(content.PointsLine, 10, false);
  line(content.SurveyLine, 10, false);
  return painter.end();
}

}  // namespace lk
