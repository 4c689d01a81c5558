// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardPainter.h"

#include "Contrast.h"
#include "Fonts.h"
#include "KeyMap.h"
#include "KeyboardGeometry.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ranges>
#include <vector>

namespace {

// A face lit from above: a little lighter at the top than at the bottom.
struct Face {
    QColor top;
    QColor bottom;
};

// The marker brings its own dark edges, so it reads on the board and on any face. It frames the
// keys that type characters: their faces are mid grey, so the frame reads as a frame and not as
// the key's own rim, while the black and red legends stay clear on them. The keys the marker
// never frames keep light faces, under the light red "Shift" and the blue "Rus".
constexpr QColor Board{112, 116, 124};
constexpr Face CharacterFace{{206, 210, 216}, {192, 196, 203}};
constexpr Face ModifierFace{{248, 248, 249}, {239, 240, 242}};
constexpr QColor Edge{128, 132, 140};
constexpr QColor Shadow{92, 96, 104};
constexpr QColor LatinInk{0, 0, 0};
constexpr QColor RussianInk{214, 0, 0};
constexpr QColor ModifierInk{72, 76, 84};

// The finger zones: a tint for each finger, in the order of Finger, each lit from above as the grey
// face is. The left hand's are warm and the right hand's cool, so the index fingers, which meet in
// the middle, differ most. All are as light as the grey face or lighter, so the red legends keep
// 3:1 even at a face's darker bottom, and the marker's dark edges still frame them.
constexpr Face Tinted(int r, int g, int b)
{
    return {{r, g, b}, {r - 14, g - 14, b - 14}};
}

constexpr std::array<Face, 8> FingerFaces{{
    Tinted(239, 202, 227),  // left little: pink
    Tinted(244, 203, 194),  // left ring: coral
    Tinted(238, 208, 161),  // left middle: apricot
    Tinted(226, 214, 132),  // left index: yellow
    Tinted(175, 225, 179),  // right index: green
    Tinted(161, 224, 215),  // right middle: teal
    Tinted(191, 215, 239),  // right ring: blue
    Tinted(226, 205, 238),  // right little: violet
}};

// Letters not yet open stand out from their face by this much: there to be found, not to be read.
constexpr double FadedContrast = 1.5;

// The bump is drawn in the modifiers' grey, apart from the black legend it lies under; the focus dot
// in a blue that no legend wears and that reads on every tint; the finger hint near black, to be
// read at a glance.
constexpr QColor BumpInk = ModifierInk;
constexpr QColor FocusInk{24, 84, 196};
constexpr QColor HintInk{40, 44, 52};

using namespace KeyboardGeometry;

constexpr QPoint CellInMarker{FaceInMarkerX, FaceInMarkerY};
constexpr QSize CellSize{FaceWidth, FaceHeight};
constexpr int Gap = 3;
constexpr int Margin = 1;
constexpr qreal Radius = 3;
constexpr int BottomRowMarkerTop = LowerRowTop + RowPitch;

QRect pictureRect()
{
    return {PictureLeft, PictureTop, PictureWidth, PictureHeight};
}

// The cell of the key the marker frames at this position, in picture coordinates.
QRect cellAt(int markerLeft, int markerTop)
{
    return {QPoint(markerLeft, markerTop) + CellInMarker - pictureRect().topLeft(), CellSize};
}

QRect cellOf(const KeyboardKey& key)
{
    return cellAt(key.left, key.top);
}

// --- the key itself: a shadow, a 1 px edge and a face lit from above

// Where a key of this rectangle paints: its shadow lies a pixel below it, and its smoothed edges
// reach into the pixels around it.
QRect keyReach(const QRect& rect)
{
    return rect.adjusted(-1, -1, 1, 2);
}

QPainterPath roundedUnion(const std::vector<QRect>& rects, int inset)
{
    QPainterPath shape;
    for (const QRect& rect : rects) {
        QPainterPath part;
        part.addRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), Radius - inset, Radius - inset);
        shape = shape.united(part);
    }
    return shape;
}

void paintKeyBody(QPainter& painter, const std::vector<QRect>& rects, const Face& colors)
{
    const QPainterPath outline = roundedUnion(rects, 0);
    const QRectF bounds = outline.boundingRect();
    QLinearGradient face(bounds.topLeft(), bounds.bottomLeft());
    face.setColorAt(0, colors.top);
    face.setColorAt(1, colors.bottom);
    painter.fillPath(outline.translated(0, 1), Shadow);
    painter.fillPath(outline, Edge);
    painter.fillPath(roundedUnion(rects, 1), face);
}

void drawLegend(QPainter& painter, const QRectF& area, Qt::Alignment alignment, const QString& text,
                const QFont& font, const QColor& ink)
{
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(area, int(alignment), text);
}

// --- the keys of the table

// As printed on the key: a letter shows its capital only; a symbol key shows its Shift
// character above the plain one; the Russian layout's character sits at the lower right, and where
// the Russian signs are printed and the key has two, its Shift sign above it.
struct CharacterLegends {
    QString upperLeft;
    QString lowerLeft;
    QString upperRight;
    QString lowerRight;
};

QString legendText(char16_t character)
{
    return character ? QString(QChar(character)) : QString();
}

CharacterLegends legendsOf(const KeyCharacters& c)
{
    const bool letter = c.latin != c.latinShift && QChar(c.latin).toUpper() == QChar(c.latinShift);
    return {legendText(c.latinShift), letter ? QString() : legendText(c.latin), QString(),
            legendText(c.russianShift ? c.russianShift : c.russian)};
}

// A Russian sign is printed where it differs from the Latin character of the same place.
QString russianSign(QChar russian, char16_t latin)
{
    return russian.isNull() || russian == QChar(latin) ? QString() : QString(russian);
}

// The key's legends with the Russian layout's signs, for a key that carries no Russian letter.
CharacterLegends withRussianSigns(const KeyboardKey& key, KeyHalf russian)
{
    CharacterLegends legends = legendsOf(key.characters);
    if (key.characters.russian)
        return legends;
    const QString shifted = russianSign(russian.shifted(), key.characters.latinShift);
    const QString plain = russianSign(russian.plain(), key.characters.latin);
    legends.upperRight = plain.isEmpty() ? QString() : shifted;
    legends.lowerRight = plain.isEmpty() ? shifted : plain;
    return legends;
}

struct LegendSlot {
    QString CharacterLegends::*text;
    Qt::Alignment alignment;
    Layout layout;
};

const std::array<LegendSlot, 4> legendSlots{{
    {&CharacterLegends::upperLeft, Qt::AlignLeft | Qt::AlignTop, Layout::Latin},
    {&CharacterLegends::lowerLeft, Qt::AlignLeft | Qt::AlignBottom, Layout::Latin},
    {&CharacterLegends::upperRight, Qt::AlignRight | Qt::AlignTop, Layout::Russian},
    {&CharacterLegends::lowerRight, Qt::AlignRight | Qt::AlignBottom, Layout::Russian},
}};

const QFont& legendFont()
{
    static const QFont font = LayoutFont("Arial", 12, QFont::Bold);
    return font;
}

// Where a key's legends are written: inside its face, clear of the edge.
QRectF legendArea(const KeyboardKey& key)
{
    return QRectF(cellOf(key)).adjusted(5, 2, -4, -2);
}

// Each of the legends that has a text, with its slot.
template <typename Each>
void forEachLegend(const CharacterLegends& legends, Each each)
{
    for (const LegendSlot& slot : legendSlots) {
        if (!(legends.*slot.text).isEmpty())
            each(slot, legends.*slot.text);
    }
}

// How the marks show one key of the table.
struct KeyLook {
    Face face = CharacterFace;
    std::array<bool, 2> faded{};  // by Layout
    bool bump = false;
    bool focus = false;
};

bool contains(const std::vector<KeyHalf>& halves, KeyHalf half)
{
    return std::ranges::find(halves, half) != halves.end();
}

KeyLook lookOf(quint8 index, const KeyboardMarks& marks)
{
    const KeyboardKey& key = KeyMap::keys()[index];
    KeyLook look;
    if (marks.fingerZones) {
        look.face = FingerFaces[std::size_t(key.finger)];
        look.bump = key.bump;
    }
    for (const Layout layout : {Layout::Latin, Layout::Russian}) {
        look.faded[std::size_t(layout)] = contains(marks.faded, {index, layout});
        look.focus = look.focus || contains(marks.focus, {index, layout});
    }
    return look;
}

// A faded legend is measured against the part of the face it stands on.
QColor inkOf(const LegendSlot& slot, const KeyLook& look)
{
    const QColor ink = LegendInk(slot.layout);
    if (!look.faded[std::size_t(slot.layout)])
        return ink;
    return InkAtContrast(ink, slot.alignment & Qt::AlignTop ? look.face.top : look.face.bottom, FadedContrast);
}

// The bump, as the home keys of the index fingers carry it: a short bar centred under the upper
// legend, on whole pixels so that it stays crisp.
void paintBump(QPainter& painter, const QRectF& legendArea, const QFont& font, const QString& legend)
{
    const QFontMetricsF metrics(font);
    const qreal middle = legendArea.left() + metrics.tightBoundingRect(legend).center().x();
    const qreal baseline = std::round(legendArea.top() + metrics.ascent());
    painter.setPen(Qt::NoPen);
    painter.setBrush(BumpInk);
    painter.drawRoundedRect(QRectF(std::round(middle) - 4, baseline + 2, 8, 2), 1, 1);
}

// The focus dot, in the face's top right corner, where no legend stands.
void paintFocusDot(QPainter& painter, const QRect& cell)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(FocusInk);
    painter.drawEllipse(QPointF(cell.right() - 6, cell.top() + 7), 3, 3);
}

void paintCharacterKey(QPainter& painter, quint8 index, const KeyboardMarks& marks)
{
    const KeyboardKey& key = KeyMap::keys()[index];
    const KeyLook look = lookOf(index, marks);
    const QRect cell = cellOf(key);
    paintKeyBody(painter, {cell}, look.face);
    const CharacterLegends legends = marks.russianPunctuation ? withRussianSigns(key, {index, Layout::Russian})
                                                              : legendsOf(key.characters);
    forEachLegend(legends, [&](const LegendSlot& slot, const QString& text) {
        drawLegend(painter, legendArea(key), slot.alignment, text, legendFont(), inkOf(slot, look));
    });
    if (look.bump)
        paintBump(painter, legendArea(key), legendFont(), legends.upperLeft);
    if (look.focus)
        paintFocusDot(painter, cell);
}

// --- the wide keys that close the rows of the table

enum class Side { Left, Right };

struct RowEnd {
    int markerTop;
    Side side;
};

// From the picture's margin to the first key of the row, or from its last key to the margin.
QRect rowEndRect(RowEnd end)
{
    auto row = KeyMap::keys() | std::views::filter([&](const KeyboardKey& key) { return key.top == end.markerTop; });
    const QRect first = cellOf(row.front());
    QRect last;
    for (const KeyboardKey& key : row)
        last = cellOf(key);
    const int from = end.side == Side::Left ? Margin : last.x() + last.width() + Gap;
    const int to = end.side == Side::Left ? first.x() - Gap : pictureRect().width() - Margin;
    return {from, first.y(), to - from, first.height()};
}

struct ModifierKey {
    const char* legend;  // UTF-8
    Qt::Alignment alignment;
    std::vector<QRect> rects;
    int pixelSize = 9;
};

// Arrows alone on a key are drawn larger than words.
constexpr int ArrowSize = 13;

constexpr Qt::Alignment ModifierAlignment = Qt::AlignLeft | Qt::AlignBottom;

// Enter spans two rows: its upper arm reaches down into the lower part, so edge and face join.
std::vector<QRect> enterRects()
{
    const QRect lower = rowEndRect({HomeRowTop, Side::Right});
    QRect upper = rowEndRect({UpperRowTop, Side::Right});
    upper.setBottom(lower.center().y());
    return {upper, lower};
}

// The bottom row, left to right; the space bar (width 0) takes what the others leave.
struct BottomKey {
    const char* legend;
    int width;
};

constexpr std::array<BottomKey, 8> bottomRow{{
    {"Ctrl", 38}, {"Win", 36}, {"Alt", 45}, {"", 0}, {"Alt", 45}, {"Win", 36}, {"Menu", 33}, {"Ctrl", 38},
}};
constexpr std::size_t SpaceBar = 3;
static_assert(bottomRow[SpaceBar].width == 0);

std::vector<ModifierKey> bottomRowKeys()
{
    int fixed = 0;
    for (const BottomKey& key : bottomRow)
        fixed += key.width + Gap;
    const int space = pictureRect().width() - 2 * Margin - fixed + Gap;
    const QRect cell = cellAt(0, BottomRowMarkerTop);
    std::vector<ModifierKey> keys;
    int x = Margin;
    for (const BottomKey& key : bottomRow) {
        const int width = key.width ? key.width : space;
        keys.push_back({key.legend, ModifierAlignment, {QRect(x, cell.y(), width, cell.height())}});
        x += width + Gap;
    }
    return keys;
}

std::vector<ModifierKey> modifierKeys()
{
    // The left Shift key's arrow stays clear of the "Shift" label, which lies on the rest of it.
    std::vector<ModifierKey> keys{
        {"←", Qt::AlignCenter, {rowEndRect({DigitRowTop, Side::Right})}, ArrowSize},
        {"Tab ⇥", ModifierAlignment, {rowEndRect({UpperRowTop, Side::Left})}},
        {"Enter ↵", Qt::AlignRight | Qt::AlignBottom, enterRects()},
        {"Caps Lock", ModifierAlignment, {rowEndRect({HomeRowTop, Side::Left})}},
        {"⇧", Qt::AlignLeft | Qt::AlignVCenter, {rowEndRect({LowerRowTop, Side::Left})}, ArrowSize},
        {"⇧ Shift", ModifierAlignment, {rowEndRect({LowerRowTop, Side::Right})}},
    };
    for (ModifierKey& key : bottomRowKeys())
        keys.push_back(std::move(key));
    return keys;
}

void paintModifierKey(QPainter& painter, const ModifierKey& key)
{
    paintKeyBody(painter, key.rects, ModifierFace);
    const QRectF area = QRectF(key.rects.back()).adjusted(4, 2, -4, -2);
    drawLegend(painter, area, key.alignment, QString::fromUtf8(key.legend), LayoutFont("Arial", key.pixelSize),
               ModifierInk);
}

QRect spaceBarRect()
{
    return bottomRowKeys()[SpaceBar].rects.front();
}

// The finger hint, centred on the space bar in the largest size up to the legends' that fits it.
void paintFingerHint(QPainter& painter, const QString& hint)
{
    const QRectF area = QRectF(spaceBarRect()).adjusted(6, 2, -6, -2);
    QFont font = LayoutFont("Arial", 12);
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(hint) > area.width())
        font.setPixelSize(font.pixelSize() - 1);
    drawLegend(painter, area, Qt::AlignCenter, hint, font, HintInk);
}

// From the canvas to a picture of that size.
QTransform canvasTo(QSize size)
{
    const QSize canvas = pictureRect().size();
    return QTransform::fromScale(double(size.width()) / canvas.width(), double(size.height()) / canvas.height());
}

}  // namespace

std::vector<KeyLegend> KeyLegends(const KeyboardKey& key)
{
    const QFontMetricsF metrics(legendFont());
    std::vector<KeyLegend> found;
    forEachLegend(legendsOf(key.characters), [&](const LegendSlot& slot, const QString& text) {
        // The line the text is laid out on, as drawText lays it out in the area.
        const QRectF line = metrics.boundingRect(legendArea(key), int(slot.alignment), text);
        const qreal baseline = line.top() + metrics.ascent();
        QPainterPath outline;
        outline.addText(QPointF(line.left(), baseline), legendFont(), text);
        found.push_back({outline.boundingRect(), baseline, slot.layout});
    });
    return found;
}

void PaintKeyLegends(QPainter& painter, const KeyboardKey& key)
{
    forEachLegend(legendsOf(key.characters), [&](const LegendSlot& slot, const QString& text) {
        drawLegend(painter, legendArea(key), slot.alignment, text, legendFont(), LegendInk(slot.layout));
    });
}

QColor LegendInk(Layout layout)
{
    return layout == Layout::Latin ? LatinInk : RussianInk;
}

QSize KeyboardCanvasSize()
{
    return pictureRect().size();
}

QRect KeyFaceOnCanvas(const KeyboardKey& key)
{
    return cellOf(key);
}

void PaintKeyboard(QPainter& painter, QSize size, const KeyboardMarks& marks)
{
    painter.save();
    painter.setTransform(canvasTo(size), true);
    const QRect canvas(QPoint(0, 0), KeyboardCanvasSize());
    painter.fillRect(canvas, Board);
    // Only the keys the clip reaches are painted, so that a repaint of a small part (the marker's
    // old and new places) paints the few keys under it.
    const QRectF reached = painter.hasClipping() ? painter.clipBoundingRect() : QRectF(canvas);
    const auto reaches = [&reached](const QRect& rect) { return reached.intersects(QRectF(keyReach(rect))); };
    for (std::size_t index = 0; index < KeyMap::keys().size(); ++index) {
        if (reaches(cellOf(KeyMap::keys()[index])))
            paintCharacterKey(painter, quint8(index), marks);
    }
    for (const ModifierKey& key : modifierKeys()) {
        if (std::ranges::any_of(key.rects, reaches))
            paintModifierKey(painter, key);
    }
    if (!marks.fingerHint.isEmpty() && reaches(spaceBarRect()))
        paintFingerHint(painter, marks.fingerHint);
    painter.restore();
}

// Inside the face by two pixels, clear of its rounded corners, and around the hint's ink: every pixel
// of it is face or hint.
QRect FingerHintArea(QSize size)
{
    return canvasTo(size).mapRect(QRectF(spaceBarRect().adjusted(3, 3, -3, -3))).toAlignedRect();
}

void PaintSpaceBar(QPainter& painter, QSize size, const QString& hint)
{
    painter.save();
    painter.setTransform(canvasTo(size), true);
    paintModifierKey(painter, bottomRowKeys()[SpaceBar]);
    if (!hint.isEmpty())
        paintFingerHint(painter, hint);
    painter.restore();
}
