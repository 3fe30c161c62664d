#include "ui/lab_print.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextOption>
#include <QTransform>
#include <algorithm>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "form/evaluation.h"
#include "form/lab_texts.h"
#include "plot/diagram_svg.h"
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
constexpr double NameHeight = 18;
constexpr double Gap = 14;
constexpr double DiagramPrintedWidth = 450;  // 600 pixels at 96 per inch, as on the screen
constexpr double DiagramPrintedHeight = DiagramPrintedWidth * DiagramHeight / DiagramWidth;
constexpr double HeaderRowHeight = 18;
constexpr double RowHeight = 16;
constexpr double CellPadding = 4;

// Text laid out in its box as a page wants it: wrapped at the spaces, and inside a word only
// where the word is wider than the box.
QTextOption Wrapped(Qt::Alignment alignment) {
  QTextOption option(alignment);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

QColor QtColour(Color color) {
  return QColor(Red(color), Green(color), Blue(color));
}

}  // namespace

void PaintDiagramShapes(QPainter& painter, const std::vector<DiagramShape>& shapes,
                        const QRectF& target) {
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / DiagramWidth, target.height() / DiagramHeight);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(QRectF(0, 0, DiagramWidth, DiagramHeight), QtColour(DiagramBackground));
  painter.setClipRect(QRectF(0, 0, DiagramWidth, DiagramHeight));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(DiagramTextSize));
  // The core's items, each to the painter as it stands.
  for (const DiagramVector& item : DiagramVectors(shapes)) {
    QPen pen(QtColour(item.Colour), item.Stroke);
    pen.setCapStyle(item.SquareEnds ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(QtColour(item.Fill));
    switch (item.What) {
      case DiagramVector::Kind::Polyline: {
        QPolygonF line;
        for (const DiagramCurvePoint& point : item.Points) {
          line << QPointF(point.X, point.Y);
        }
        painter.drawPolyline(line);
        break;
      }
      case DiagramVector::Kind::Circle:
        painter.drawEllipse(QPointF(item.Points[0].X, item.Points[0].Y), item.Radius, item.Radius);
        break;
      case DiagramVector::Kind::Rect:
        painter.drawRect(QRectF(QPointF(item.Points[0].X, item.Points[0].Y),
                                QPointF(item.Points[1].X, item.Points[1].Y)));
        break;
      case DiagramVector::Kind::Text: {
        // Text stays text on the page (a PDF keeps it searchable); the halo is the outline of
        // its glyphs, widened, as a shape.
        const QString text = QString::fromStdString(item.Text);
        QTransform place;
        place.translate(item.Points[0].X, item.Points[0].Y);
        place.scale(item.Stretch, 1.0);
        if (item.Halo) {
          QPainterPath outline;
          outline.addText(0, 0, font, text);
          QPainterPathStroker halo;
          halo.setWidth(2.0);
          halo.setJoinStyle(Qt::RoundJoin);
          painter.fillPath(place.map(halo.createStroke(outline)), QtColour(item.Fill));
        }
        painter.save();
        painter.setTransform(place, true);
        painter.setFont(font);
        painter.drawText(QPointF(0, 0), text);
        painter.restore();
        break;
      }
    }
  }
  painter.restore();
}

bool PaintEvaluationPage(QPagedPaintDevice& device, const EvaluationPrint& print,
                         Language language) {
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  const double xScale = device.logicalDpiX() / 72.0;
  const double yScale = device.logicalDpiY() / 72.0;
  painter.scale(xScale, yScale);
  const double width = device.width() / xScale;
  painter.setPen(QPen(Qt::black, 0.5));
  const EvaluationContent& content = print.Content;

  double y = 0;
  painter.setFont(PageFont(16, true));
  painter.drawText(QRectF(0, y, width, TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   FromUtf8(print.Title));
  y += TitleHeight;
  if (!print.NameLine.empty()) {
    // The whole name, on a second line where it is longer than the page is wide.
    painter.setFont(PageFont(12, false));
    const QString named = FromUtf8(print.NameLine);
    const QRectF bounds =
        painter.boundingRect(QRectF(0, y, width, 1000), named, Wrapped(Qt::AlignLeft));
    painter.drawText(QRectF(0, y, width, std::max(NameHeight, bounds.height())), named,
                     Wrapped(Qt::AlignLeft | Qt::AlignVCenter));
    y += std::max(NameHeight, bounds.height());
  }
  y += Gap;

  // The diagram as vectors, at whatever resolution the device has.
  PaintDiagramShapes(painter, print.Diagram,
                     QRectF(0, y, DiagramPrintedWidth, DiagramPrintedHeight));
  painter.setPen(QPen(Qt::black, 0.5));
  y += DiagramPrintedHeight + Gap;

  // The table as a ruled grid: the header row, then one row per own record. The first column is
  // as wide as its longest designation ("Unbekannte Supernova A"), at least a quarter of the
  // page and at most half of it; the three columns of numbers share the rest. A text that is
  // still too wide wraps in its cell, and its row grows with it.
  const auto& header = EvaluationHeader(language);
  const QFont headerFont = PageFont(10, true);
  const QFont rowFont = PageFont(10, false);
  double first = QFontMetricsF(headerFont).horizontalAdvance(FromUtf8(header[0]));
  for (const auto& row : content.Rows) {
    first = std::max(first, QFontMetricsF(rowFont).horizontalAdvance(FromUtf8(row[0])));
  }
  first = std::clamp(first + 2 * CellPadding + 2, width / 4, width / 2);
  const double column = (width - first) / static_cast<double>(EvaluationColumnCount - 1);
  const auto cell = [&](std::size_t index, double top, double height) {
    return index == 0
               ? QRectF(0, top, first, height)
               : QRectF(first + column * static_cast<double>(index - 1), top, column, height);
  };
  const auto alignment = [](std::size_t index, bool isHeader) {
    return (index == 0 && !isHeader ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
  };
  const auto row = [&](const auto& cells, bool isHeader, double least) {
    painter.setFont(isHeader ? headerFont : rowFont);
    double height = least;
    for (std::size_t i = 0; i < EvaluationColumnCount; ++i) {
      const QRectF room = cell(i, 0, 1000).adjusted(CellPadding, 0, -CellPadding, 0);
      height = std::max(
          height,
          painter.boundingRect(room, FromUtf8(cells[i]), Wrapped(alignment(i, isHeader))).height() +
              2);
    }
    for (std::size_t i = 0; i < EvaluationColumnCount; ++i) {
      const QRectF box = cell(i, y, height);
      painter.drawRect(box);
      painter.drawText(box.adjusted(CellPadding, 0, -CellPadding, 0), FromUtf8(cells[i]),
                       Wrapped(alignment(i, isHeader)));
    }
    y += height;
  };
  row(header, true, HeaderRowHeight);
  for (const auto& cells : content.Rows) {
    row(cells, false, RowHeight);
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
