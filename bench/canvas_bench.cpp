// Drawing through the canvas onto a 1920x1080 picture: 10,000 geometric-pen polylines and 1,000
// texts. Each workload runs three ways: through the canvas onto the image, through the canvas onto
// a device that paints nothing (the cost of the layer itself), and straight through QPainter with
// the same pens, paths and fonts (the floor).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas_gdi.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_recording.h"

namespace {

using namespace platform;

// Generates fixed sets of polylines and labels and draws them by three routes that share the same
// data. Figures() and Labels() build their sets once from constant seeds, so the routes and
// repeated runs see identical input. DrawFigures and DrawLabels send the sets through a Canvas,
// whose device decides whether anything is painted. The direct QPainter benchmarks translate the
// same pen styles, colours and fonts into Qt terms by hand, so a change to the generated data has
// to be mirrored there.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPolylines = 10000;
constexpr int kPoints = 20;
constexpr int kTexts = 1000;

// QGuiApplication keeps references to argc and argv for its whole life, which is why they are
// static. Later calls find the application already built and do nothing more.
void EnsureApp() {
    static int argc = 1;
    static char name[] = "canvas_bench";
    static char* argv[] = {name, nullptr};
    // The platform is chosen while the application is constructed, so the variable has to be set
    // before that. A value supplied from outside is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

struct Figure {
    std::vector<DevicePoint> points;
    int32_t style;
    int32_t width;
    Color color;
};

const std::vector<Figure>& Figures() {
    static const std::vector<Figure> figures = [] {
        std::mt19937 rng(20240601);
        std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1), step(-30, 30), w(1, 6);
        const std::array<int32_t, 4> styles{
            PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, PS_DASH | PS_ENDCAP_FLAT | PS_JOIN_MITER,
            PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_ROUND, PS_DASHDOT | PS_ENDCAP_ROUND | PS_JOIN_BEVEL};
        std::vector<Figure> out;
        for (int i = 0; i < kPolylines; ++i) {
            Figure f;
            // Braced initialisers are evaluated from left to right, so x is drawn before y and the
            // sequence stays reproducible.
            DevicePoint p{x(rng), y(rng)};
            for (int k = 0; k < kPoints; ++k) {
                f.points.push_back(p);
                // The point is stored before the step, so the first one lies inside the picture.
                // The 19 steps that follow may carry the line up to 570 pixels beyond an edge.
                p = DevicePoint{p.x + step(rng), p.y + step(rng)};
            }
            // The style follows from i modulo 4. The direct QPainter benchmark picks its dashes,
            // caps and joins with the same remainder, so the order of these tables has to stay in
            // step.
            f.style = styles[static_cast<std::size_t>(i) % styles.size()] | PS_GEOMETRIC;
            f.width = w(rng);
            // The low 24 bits hold the colour with red lowest: 0x123456 is red 0x56, green 0x34
            // and blue 0x12, which is how the QPainter version unpacks it.
            f.color = static_cast<Color>(rng() & 0xFFFFFF);
            out.push_back(std::move(f));
        }
        return out;
    }();
    return figures;
}

struct Label {
    DevicePoint at;
    DeviceFont font;
    TextAlign align;
    std::string text;
};

// Faces, texts and alignments cycle with periods 4, 5 and 3, which share no factor, so the first
// 60 labels cover every combination of the three.
const std::vector<Label>& Labels() {
    static const std::vector<Label> labels = [] {
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
        const std::array<const char*, 4> faces{"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝",
                                               "ＭＳ Ｐ明朝"};
        const std::array<const char*, 5> texts{"洋室 6帖", "和室（押入付）", "ＬＤＫ 18.5帖", "910",
                                               "玄関ホール・廊下"};
        const std::array<TextAlign, 3> aligns{TA_LEFT | TA_TOP, TA_CENTER | TA_BASELINE,
                                              TA_RIGHT | TA_BOTTOM};
        std::vector<Label> out;
        for (int i = 0; i < kTexts; ++i) {
            Label l;
            l.at = DevicePoint{x(rng), y(rng)};
            l.font.face = faces[static_cast<std::size_t>(i) % faces.size()];
            // Heights run through -10, -13, -16 and -19. A negative height asks for the character
            // height without internal leading. The period equals that of the faces, so each face
            // keeps one height.
            l.font.height = -(10 + i % 4 * 3);
            // One label in ten is turned by -900 tenths of a degree, a quarter turn clockwise.
            l.font.escapement = i % 10 == 0 ? -900 : 0;
            l.align = aligns[static_cast<std::size_t>(i) % aligns.size()];
            l.text = texts[static_cast<std::size_t>(i) % texts.size()];
            out.push_back(std::move(l));
        }
        return out;
    }();
    return labels;
}

void DrawFigures(Canvas& c) {
    for (const Figure& f : Figures()) {
        // The pen is created anew for each figure, so its creation and selection belong to the
        // measured cost.
        c.SelectPen(ExtCreatePen(f.style, f.width, CreateSolidBrush(f.color)));
        c.Polyline(f.points);
    }
}

void DrawLabels(Canvas& c) {
    for (const Label& l : Labels()) {
        c.SelectFont(l.font);
        c.SetTextAlign(l.align);
        c.TextOut(l.at.x, l.at.y, l.text);
    }
}

void BM_PolylinesThroughCanvas(benchmark::State& state) {
    EnsureApp();
    ImageCanvas c(QSize(kWidth, kHeight));
    for (auto _ : state) {
        DrawFigures(c);
        benchmark::DoNotOptimize(c.Image().constBits());
    }
}

void BM_PolylinesLayerOnly(benchmark::State& state) {
    EnsureApp();
    // The null device leaves the canvas's own work, such as pen handling, as what is timed.
    NullDevice device(QSize(kWidth, kHeight), DeviceKind::Picture, 96);
    Canvas c(device);
    for (auto _ : state) DrawFigures(c);
}

void BM_PolylinesStraightQPainter(benchmark::State& state) {
    EnsureApp();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Qt measures dash patterns in pen widths, so {3, 1} with a pen of width 6 gives dashes of 18
    // pixels and gaps of 6. The empty lists stand at the positions of the solid styles.
    const std::array<QList<qreal>, 4> dashes{QList<qreal>{}, QList<qreal>{3, 1}, QList<qreal>{},
                                             QList<qreal>{3, 1, 1, 1}};
    const std::array<Qt::PenCapStyle, 4> caps{Qt::FlatCap, Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
    const std::array<Qt::PenJoinStyle, 4> joins{Qt::SvgMiterJoin, Qt::SvgMiterJoin, Qt::RoundJoin,
                                                Qt::BevelJoin};
    for (auto _ : state) {
        // The painter is opened and ended within each pass, so both are part of the timing.
        QPainter p(&image);
        std::size_t i = 0;
        for (const Figure& f : Figures()) {
            std::size_t k = i++ % 4;
            QPen pen(QColor(f.color & 0xFF, (f.color >> 8) & 0xFF, (f.color >> 16) & 0xFF));
            pen.setWidth(f.width);
            pen.setCapStyle(caps[k]);
            pen.setJoinStyle(joins[k]);
            pen.setMiterLimit(10);
            // Setting a pattern would turn the pen into a custom-dash pen, so solid pens skip it.
            if (!dashes[k].isEmpty()) pen.setDashPattern(dashes[k]);
            QPainterPath path(QPointF(f.points[0].x, f.points[0].y));
            // The path constructor has already moved to the first point, so the lines start with
            // the second.
            for (std::size_t n = 1; n < f.points.size(); ++n) path.lineTo(f.points[n].x, f.points[n].y);
            p.strokePath(path, pen);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_TextsThroughCanvas(benchmark::State& state) {
    EnsureApp();
    ImageCanvas c(QSize(kWidth, kHeight));
    for (auto _ : state) {
        DrawLabels(c);
        benchmark::DoNotOptimize(c.Image().constBits());
    }
}

void BM_TextsLayerOnly(benchmark::State& state) {
    EnsureApp();
    NullDevice device(QSize(kWidth, kHeight), DeviceKind::Picture, 96);
    Canvas c(device);
    for (auto _ : state) DrawLabels(c);
}

void BM_TextsStraightQPainter(benchmark::State& state) {
    EnsureApp();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Fonts and strings are converted before the loop, which leaves only painter calls in the
    // timing.
    std::vector<QFont> fonts;
    std::vector<QString> texts;
    for (const Label& l : Labels()) {
        QFont f(l.font.face.find("明朝") != std::string::npos ? "Noto Serif CJK JP" : "Noto Sans CJK JP");
        f.setPixelSize(-l.font.height);
        fonts.push_back(f);
        texts.push_back(QString::fromStdString(l.text));
    }
    for (auto _ : state) {
        QPainter p(&image);
        for (std::size_t i = 0; i < Labels().size(); ++i) {
            const Label& l = Labels()[i];
            p.setFont(fonts[i]);
            p.setPen(Qt::black);
            // setTransform replaces the previous matrix, so nothing has to be restored between
            // labels. An escapement of -900 becomes a rotation by +90, clockwise on the picture.
            p.setTransform(QTransform::fromTranslate(l.at.x, l.at.y).rotate(-l.font.escapement / 10.0));
            p.drawText(QPointF(0, 0), texts[i]);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_PolylinesThroughCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylinesLayerOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylinesStraightQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsThroughCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsLayerOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsStraightQPainter)->Unit(benchmark::kMillisecond);

}  // namespace
