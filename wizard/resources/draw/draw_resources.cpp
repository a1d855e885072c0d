// Draws the wizard's pictures: banners, logos, choice icons, program icon
// and hand cursor. One palette and one motif (a keyhole in a ring of light)
// run through all of them. Run it with the folder to write the PNG files to.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

// The palette.
const QColor kNight(0x14, 0x21, 0x3d);
const QColor kDeep(0x1f, 0x3a, 0x68);
const QColor kTeal(0x2a, 0x9d, 0x8f);
const QColor kMint(0x8f, 0xd3, 0xc8);
const QColor kGold(0xe9, 0xc4, 0x6a);
const QColor kAmber(0xf4, 0xa2, 0x61);
const QColor kCream(0xfd, 0xf6, 0xe3);

// Starts transparent, so anything left unpainted stays see-through; the hand cursor's threshold
// loop depends on this alpha.
QImage NewImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QFont Font(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    // Pixel size rather than point size, so the text covers the same number of pixels whatever the
    // screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The motif: a keyhole, centred at c, of height h.
QPainterPath Keyhole(QPointF c, double h)
{
    QPainterPath path;
    // The head is a circle of radius 0.28h centred 0.22h above c, so it reaches 0.5h above c. The
    // foot runs from 0.15h above c down to 0.5h below, widening from 0.55r to 0.95r on each side.
    // With h = 44: r = 12.32, and the shape spans 22 above c to 22 below.
    const double r = h * 0.28;
    path.addEllipse(QPointF(c.x(), c.y() - h * 0.22), r, r);
    QPainterPath foot;
    foot.moveTo(c.x() - r * 0.55, c.y() - h * 0.15);
    foot.lineTo(c.x() + r * 0.55, c.y() - h * 0.15);
    foot.lineTo(c.x() + r * 0.95, c.y() + h * 0.5);
    foot.lineTo(c.x() - r * 0.95, c.y() + h * 0.5);
    foot.closeSubpath();
    return path.united(foot);
}

// Rays of light around a centre, drawn in a translucent colour.
void Rays(QPainter& p, QPointF c, double inner, double outer, int count, QColor colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // Each ray is a triangle: its base lies on the inner circle, spanning plus or minus w
        // around angle a, and its tip is on the outer circle. The base covers 45% of each step;
        // with 16 rays the step is 22.5 degrees and the base 10.125.
        const double a = 2 * M_PI * i / count;
        const double w = M_PI / count * 0.45;
        QPainterPath ray;
        ray.moveTo(c + QPointF(std::cos(a - w), std::sin(a - w)) * inner);
        ray.lineTo(c + QPointF(std::cos(a), std::sin(a)) * outer);
        ray.lineTo(c + QPointF(std::cos(a + w), std::sin(a + w)) * inner);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
}

// A padlock, closed or with its shackle swung open, in a box of size s at o.
void Padlock(QPainter& p, QPointF o, double s, bool open, QColor body, QColor outline,
             QColor shackleColour)
{
    p.save();
    p.translate(o);
    // All coordinates below are in a 32-unit box: s = 48 makes a unit 1.5 pixels, and s = 24 makes
    // it 0.75.
    p.scale(s / 32.0, s / 32.0);
    QPen pen(shackleColour, 3.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    // The open shackle's arc sits 2 units higher and its right leg stops at y = 7, above the
    // body's top at 14, so it hangs free; it is also drawn 5 units to the left. The closed
    // shackle's legs reach y = 15, just inside the body.
    if (open) {
        shackle.moveTo(9, 15);
        shackle.lineTo(9, 8);
        // From 180 degrees with a sweep of -180, the arc runs over the top from the left leg to
        // the right one (x 9 to 21).
        shackle.arcTo(9, 1, 12, 12, 180, -180);
        shackle.lineTo(21, 7);
        p.translate(-5, 0);
    } else {
        shackle.moveTo(10, 15);
        shackle.lineTo(10, 9);
        shackle.arcTo(10, 3, 12, 12, 180, -180);
        shackle.lineTo(22, 15);
    }
    p.drawPath(shackle);
    // Undoes the shift, so the body and keyhole stand in the same place in both states.
    if (open)
        p.translate(5, 0);
    p.setPen(QPen(outline, 1.2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(6, 14, 20, 15), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawPath(Keyhole(QPointF(16, 22), 8));
    p.restore();
}

enum class EEmblem { Keyhole, Closed, Open };

QImage Banner(EEmblem emblem, QColor accent, const QString& subtitle)
{
    QImage image = NewImage(158, 273);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 273);
    sky.setColorAt(0, kNight);
    sky.setColorAt(1, kDeep);
    p.fillRect(image.rect(), sky);

    // 79 is half the banner's width of 158, so the emblem is centred horizontally.
    const QPointF c(79, 96);
    QRadialGradient glow(c, 90);
    // The accent colour fades from alpha 110 at the centre to nothing at radius 90.
    glow.setColorAt(0, QColor(accent.red(), accent.green(), accent.blue(), 110));
    glow.setColorAt(1, QColor(accent.red(), accent.green(), accent.blue(), 0));
    p.fillRect(image.rect(), glow);
    // Sixteen faint cream rays start at radius 44, the thin outer ring drawn below, and reach 110.
    Rays(p, c, 44, 110, 16, QColor(kCream.red(), kCream.green(), kCream.blue(), 28));

    p.setPen(QPen(kGold, 3));
    p.setBrush(kNight);
    p.drawEllipse(c, 38, 38);
    p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 44, 44);

    if (emblem == EEmblem::Keyhole) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        // Height 44 centred 4 below c spans y 78 to 122, inside the dark disc, which spans y 58 to
        // 134.
        p.drawPath(Keyhole(c + QPointF(0, 4), 44));
    } else {
        // A box of 48 whose corner is 24 left of c is centred horizontally on it; its top is 28
        // above c.
        Padlock(p, c - QPointF(24, 28), 48, emblem == EEmblem::Open, kGold, kNight, kCream);
    }

    p.setPen(kCream);
    p.setFont(Font(24, true));
    // The stacked rows are the title (y 178 to 212), the subtitle (210 to 234) and the band (262
    // to 266).
    p.drawText(QRectF(0, 178, 158, 34), Qt::AlignCenter, QStringLiteral("Lumeric"));
    p.setPen(accent);
    p.setFont(Font(15, true));
    p.drawText(QRectF(0, 210, 158, 24), Qt::AlignCenter, subtitle);

    // A band of light along the foot, the same on every banner.
    QLinearGradient band(0, 0, 158, 0);
    band.setColorAt(0, kTeal);
    band.setColorAt(0.5, kGold);
    band.setColorAt(1, kAmber);
    p.fillRect(QRectF(0, 262, 158, 4), band);
    return image;
}

QImage ChoiceIcon(bool open)
{
    QImage image = NewImage(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Encrypt gets a teal disc with a closed lock; decrypt gets an amber disc with an open one.
    p.setBrush(open ? kAmber : kTeal);
    p.drawEllipse(QRectF(0.5, 0.5, 31, 31));
    // A 24-pixel box at x = 4 leaves 4 pixels on each side of the 32-pixel icon.
    Padlock(p, QPointF(4, 3), 24, open, kGold, kNight, kNight);
    return image;
}

QImage ProgramIcon(int size)
{
    QImage image = NewImage(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every measure is a fraction of s, so each size shows the same picture. At 16 pixels the
    // corner radius is 3.2, the ring radius 6.08 and its pen 1 pixel.
    const double s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(kNight);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);
    p.setPen(QPen(kGold, s / 16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.38, s * 0.38);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(Keyhole(QPointF(s / 2, s / 2 + s * 0.04), s * 0.5));
    return image;
}

QImage Logo(const QString& name, QColor background, QColor text, bool tessellated)
{
    QImage image = NewImage(88, 31);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), background);
    if (tessellated) {
        p.setPen(Qt::NoPen);
        // Three columns and four rows of downward triangles, alternating mint and cream by (x + y)
        // % 2. They span x 3 to 21 and y 3 to 28.5, left of the text area, which starts at 23.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 4; ++y) {
                p.setBrush((x + y) % 2 ? kMint : kCream);
                QPolygonF tile;
                const double ox = 3 + x * 6.0, oy = 3 + y * 6.5;
                tile << QPointF(ox, oy) << QPointF(ox + 6, oy) << QPointF(ox + 3, oy + 6);
                p.drawPolygon(tile);
            }
    } else {
        // Ten gold rays around a gold disc at (15, 15.5), also left of the text area.
        Rays(p, QPointF(15, 15.5), 5, 14, 10, kGold);
        p.setBrush(kGold);
        p.drawEllipse(QPointF(15, 15.5), 4.5, 4.5);
    }
    p.setPen(text);
    // Names longer than 8 characters get the smaller size to fit the 64-pixel text area: "Tessel
    // Works" (12) gets 10, "Halvora" (7) gets 14.
    p.setFont(Font(name.size() > 8 ? 10 : 14, true));
    p.drawText(QRectF(23, 0, 64, 31), Qt::AlignCenter, name);
    p.setPen(QPen(kGold, 1));
    p.setBrush(Qt::NoBrush);
    // With 0.5 offsets and a 1-pixel pen, the frame falls exactly on the edge pixels.
    p.drawRect(QRectF(0.5, 0.5, 87, 30));
    return image;
}

// A monochrome pointing hand, 32 x 32, whose index finger tip is at (12, 5).
QImage HandCursor()
{
    QImage image = NewImage(32, 32);
    QPainter p(&image);
    QPainterPath hand;
    hand.moveTo(10, 7);
    hand.cubicTo(10, 4.5, 14, 4.5, 14, 7); // finger tip, top edge at y = 5
    hand.lineTo(14, 14);
    hand.cubicTo(14, 12, 18, 12, 18, 14); // middle finger
    hand.lineTo(18, 15);
    hand.cubicTo(18, 13, 22, 13, 22, 15); // ring finger
    hand.lineTo(22, 16);
    hand.cubicTo(22, 14, 26, 14, 26, 16); // little finger
    hand.lineTo(26, 23);
    hand.cubicTo(26, 27, 24, 29, 22, 29);
    hand.lineTo(13, 29);
    hand.cubicTo(11, 29, 10, 28, 9, 27);
    hand.lineTo(4, 20);
    hand.cubicTo(3, 18, 5, 16, 7, 18); // thumb
    hand.lineTo(10, 21);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(Qt::white);
    // Antialiasing is off so that edges come out hard; the threshold loop then settles any pixel
    // that is still part-covered.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPath(hand);
    // Short creases from the base of each lower finger down to y = 18.
    p.drawLine(QPointF(14, 14), QPointF(14, 18));
    p.drawLine(QPointF(18, 15), QPointF(18, 18));
    p.drawLine(QPointF(22, 16), QPointF(22, 18));
    // Painting is finished before the loop, so the loop reads and rewrites the final pixels.
    p.end();
    // Monochrome: every pixel black, white or transparent.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QColor c = image.pixelColor(x, y);
            // For example, an edge pixel with alpha 200 and lightness 90 becomes black, and one
            // with alpha 100 becomes transparent.
            if (c.alpha() < 128)
                image.setPixelColor(x, y, Qt::transparent);
            else
                image.setPixelColor(x, y, c.lightness() < 128 ? Qt::black : Qt::white);
        }
    return image;
}

bool Save(const QImage& image, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG"))
        return true;
    // The failure is reported and the caller goes on, so one unwritable file does not stop the
    // others.
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text with fonts needs a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    // Exit codes: 2 for wrong usage, 1 when any file could not be written, 0 otherwise.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER [DESKTOP-ICON-FOLDER]\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(Banner(EEmblem::Keyhole, kGold, QStringLiteral("ようこそ")), dir, "banner_start.png");
    // Save comes before && ok so that it always runs; with ok first, every file after the first
    // failure would be skipped.
    ok = Save(Banner(EEmblem::Closed, kTeal, QStringLiteral("暗号化")), dir, "banner_encrypt.png") && ok;
    ok = Save(Banner(EEmblem::Open, kAmber, QStringLiteral("復号化")), dir, "banner_decrypt.png") && ok;
    ok = Save(ChoiceIcon(false), dir, "icon_encrypt.png") && ok;
    ok = Save(ChoiceIcon(true), dir, "icon_decrypt.png") && ok;
    ok = Save(ProgramIcon(16), dir, "lumeric16.png") && ok;
    ok = Save(ProgramIcon(32), dir, "lumeric32.png") && ok;
    ok = Save(Logo(QStringLiteral("Halvora"), kNight, kCream, false), dir, "logo_halvora.png") && ok;
    ok = Save(Logo(QStringLiteral("Tessel Works"), kTeal, kCream, true), dir, "logo_tessel.png") && ok;
    ok = Save(HandCursor(), dir, "hand.png") && ok;
    // The program icon at the sizes desktops show in menus and launchers.
    if (argc == 3) {
        const QDir iconDir(QString::fromLocal8Bit(argv[2]));
        // The optional second folder gets the program icon at four more sizes, named by size, such
        // as lumeric-48.png.
        for (int size : {48, 64, 128, 256})
            ok = Save(ProgramIcon(size), iconDir, qPrintable(QStringLiteral("lumeric-%1.png").arg(size))) && ok;
    }
    return ok ? 0 : 1;
}
