/*
 * Builds, loads and serves the ball picture strips. A strip is a row of square tiles: nine
 * coloured tiles, plus a mask tile on masked strips. Process-wide function-local statics hold the
 * loaded strips, whether each loaded strip matches the generated one, the generated strips
 * themselves (built on first use) and a cache of tiles at requested sizes. loadBallPictures fills
 * the loaded slots and clears the cache, and releaseBallPictures empties both. ballTileImage
 * renders from the generated drawing whenever the strip in use matches it, and scales the loaded
 * bitmap only for strips that differ.
 */
#include "ui/ball_pictures.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/file_io.h"

namespace qorvel {
namespace {

// The nine ball colours, one per picture tile.
constexpr QRgb kBallColours[kBallPictureTiles] = {
    qRgb(214, 32, 32),  qRgb(28, 86, 214),  qRgb(30, 150, 60),  qRgb(240, 136, 16),  qRgb(136, 58, 196),
    qRgb(16, 164, 186), qRgb(226, 76, 156), qRgb(204, 164, 18), qRgb(112, 112, 120),
};

// Each pixel is averaged over 4 x 4 = 16 sample points, spaced evenly inside the pixel.
constexpr int kSamplesPerAxis = 4;    // supersampling of the shading and of opaque edges
// When full, the cache is cleared as a whole rather than evicting single entries.
constexpr int kTileCacheLimit = 512;  // rendered tiles kept before the cache starts over
constexpr double kRimWidthPx = 1.1;   // darker outline of masked balls, in device pixels

// Empty (null) slots mean nothing has been loaded, or the pictures were released; ballStrip then
// falls back to the generated strip.
std::array<QImage, kBallStrips>& loadedStrips() {
    static std::array<QImage, kBallStrips> strips;
    return strips;
}

// True for a slot whose loaded image equals the generated strip pixel for pixel, so its tiles can
// be rendered at full resolution instead of scaled.
std::array<bool, kBallStrips>& loadedIsGenerated() {
    static std::array<bool, kBallStrips> same{};
    return same;
}

// Built once, on first call, by makeBallStrip for strips 1 to 4; `strip` must be in
// 1..kBallStrips.
const QImage& generatedStrip(int strip) {
    static const std::array<QImage, kBallStrips> generated{makeBallStrip(1), makeBallStrip(2),
                                                           makeBallStrip(3), makeBallStrip(4)};
    return generated[strip - 1];
}

// Masked strips carry one extra tile after the coloured ones: the mask.
int tileCount(int strip) {
    return kBallPictureTiles + (ballStripHasMask(strip) ? 1 : 0);
}

bool validTile(int strip, int tile) {
    return strip >= 1 && strip <= kBallStrips && tile >= 0 && tile < tileCount(strip);
}

// A point of the tile in the ball's own coordinates: the ball is the unit disc, inset one tile pixel
// from the tile's edge as the strips have always drawn it.
struct Disc {
    double nx, ny;
    double r2() const { return nx * nx + ny * ny; }
};

// Maps a device pixel position of a width x height rendering back to tile pixels, then to disc
// units. Example: tileSize 20 and width 40 give radius 9; x = 20 maps to u = 0, the centre, and x
// = 0 maps to u = -10, nx ≈ -1.11, outside the ball.
Disc toDisc(double x, double y, int width, int height, int tileSize) {
    const double radius = tileSize / 2.0 - 1.0;
    const double u = x * tileSize / width - tileSize / 2.0;
    const double v = y * tileSize / height - tileSize / 2.0;
    return {u / radius, v / radius};
}

// Lit from the upper left: diffuse shading darker towards the rim and a soft specular highlight.
std::array<double, 3> shade(QRgb base, const Disc& d) {
    // Points off the disc are clamped to nz = 0, so shading never takes the root of a negative
    // number.
    const double nz = std::sqrt(std::max(0.0, 1.0 - d.r2()));
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    const double diffuse = std::max(0.0, lx * d.nx + ly * d.ny + lz * nz);
    // Ambient 0.38 keeps the shadow side from going black. At the centre, diffuse is 0.70, so
    // light is 0.814 and a red channel of 214 becomes about 174.
    const double light = 0.38 + 0.62 * diffuse;
    const double hx = d.nx + 0.36, hy = d.ny + 0.40;
    // The highlight is a cone of radius 0.42 around (-0.36, -0.40); it has fallen to zero at the
    // centre, which lies about 0.54 from its middle.
    const double spot = std::max(0.0, 1.0 - std::sqrt(hx * hx + hy * hy) / 0.42);
    const double highlight = spot * spot * 0.9;
    std::array<double, 3> out{};
    const int channels[3] = {qRed(base), qGreen(base), qBlue(base)};
    for (int i = 0; i < 3; ++i) {
        const double lit = channels[i] * light;
        // The highlight blends each channel towards white; the ambient 0.38 plus 0.62 times a
        // diffuse of at most 1 keeps light at or below 1, so each result stays within 0..255.
        out[i] = lit + (255.0 - lit) * highlight;
    }
    return out;
}

QRgb toRgb(const std::array<double, 3>& c) {
    // Rounds to the nearest integer and clamps to 0..255 before packing.
    auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgb(channel(c[0]), channel(c[1]), channel(c[2]));
}

// The mask and the masked picture share one test: the pixel centre lies on the ball.
bool centreOnBall(int x, int y, int width, int height, int tileSize) {
    // Samples only the pixel centre, with no supersampling, so the mask is strictly black and
    // white and matches the masked picture pixel for pixel.
    return toDisc(x + 0.5, y + 0.5, width, height, tileSize).r2() <= 1.0;
}

QRgb maskedPixel(QRgb base, int x, int y, int width, int height, int tileSize) {
    std::array<double, 3> sum{};
    int n = 0;
    for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
            Disc d = toDisc(x + (sx + 0.5) / kSamplesPerAxis, y + (sy + 0.5) / kSamplesPerAxis, width, height,
                            tileSize);
            // Without this projection, samples outside the disc would pick up the shading clamped
            // at nz = 0 and pull the edge towards a wrong colour.
            if (d.r2() > 1.0) {
                const double scale =
                    1.0 / std::sqrt(d.r2());  // shade the rim colour for samples just outside
                d = {d.nx * scale, d.ny * scale};
            }
            const auto c = shade(base, d);
            for (int i = 0; i < 3; ++i) sum[i] += c[i];
            ++n;
        }
    }
    for (double& c : sum) c /= n;
    // Distance to the edge in device pixels: a thin darker rim gives the hard mask edge a clean outline.
    const Disc centre = toDisc(x + 0.5, y + 0.5, width, height, tileSize);
    // The disc radius in device pixels, scaled by the smaller side so a stretched tile's rim is
    // measured against its narrow axis. Example: tileSize 20 at 40 x 40 gives 9 * 2 = 18.
    const double radiusPx = (tileSize / 2.0 - 1.0) * std::min(width, height) / double(tileSize);
    const double edgePx = (1.0 - std::sqrt(centre.r2())) * radiusPx;
    if (edgePx < kRimWidthPx) {
        // Fades from 0.72 at the very edge to 1.0 at kRimWidthPx inside. A pixel centre 0.55 px
        // inside is multiplied by 0.86; the max guards rounding, since callers pass only pixels
        // whose centre is on the ball.
        const double darken = 0.72 + 0.28 * std::max(0.0, edgePx / kRimWidthPx);
        for (double& c : sum) c *= darken;
    }
    return toRgb(sum);
}

// The opaque strips are drawn where the pages show a number as a square: a block over the whole tile
// (one tile pixel of white around it), lit from above, with a darker outline one device pixel wide.
QRgb blockPixel(QRgb base, int x, int y, int width, int height, int tileSize) {
    // One tile pixel expressed in device pixels: width 40 for a tile of 20 gives a white margin of
    // 2 px.
    const double marginX = double(width) / tileSize;
    const double marginY = double(height) / tileSize;
    std::array<double, 3> sum{};
    const int channels[3] = {qRed(base), qGreen(base), qBlue(base)};
    for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
            const double px = x + (sx + 0.5) / kSamplesPerAxis;
            const double py = y + (sy + 0.5) / kSamplesPerAxis;
            const bool inside =
                px >= marginX && px < width - marginX && py >= marginY && py < height - marginY;
            if (!inside) {
                // Samples in the margin count as white, so the block's outer edge is antialiased
                // against the white border.
                for (double& c : sum) c += 255.0;
                continue;
            }
            const double t = (py - marginY) / std::max(1.0, height - 2 * marginY);  // 0 at the top
            const double edge =
                std::min({px - marginX, width - marginX - px, py - marginY, height - marginY - py});
            // Brightness runs from 1.18 at the top of the block to 0.82 at the bottom; within one
            // device pixel of the block's edge it is cut to 70 %.
            double light = 1.18 - 0.36 * t;
            if (edge < 1.0) light *= 0.7;
            for (int i = 0; i < 3; ++i) {
                const double lit = channels[i] * light;
                // Each sample is capped at 255 before averaging, since top rows with light above 1
                // would otherwise overflow.
                sum[i] += lit > 255.0 ? 255.0 : lit;
            }
        }
    }
    for (double& c : sum) c /= kSamplesPerAxis * kSamplesPerAxis;
    return toRgb(sum);
}

// Draws every pixel directly into an RGB32 image; `strip` and `tile` must already be valid. The
// mask test comes first, then the style follows the strip's kind.
QImage renderTile(int strip, int tile, int width, int height) {
    const int tileSize = kBallTileSizes[strip - 1];
    const bool masked = ballStripHasMask(strip);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (tile == kBallMaskTile) {
                row[x] = centreOnBall(x, y, width, height, tileSize) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            } else if (masked) {
                row[x] = centreOnBall(x, y, width, height, tileSize)
                             ? maskedPixel(kBallColours[tile], x, y, width, height, tileSize)
                             : qRgb(255, 255, 255);
            } else {
                row[x] = blockPixel(kBallColours[tile], x, y, width, height, tileSize);
            }
        }
    }
    return image;
}

// Tiles lie side by side from x = 0, each one square of the strip's tile size.
QRect tileRect(int strip, int tile) {
    const int size = kBallTileSizes[strip - 1];
    return QRect(tile * size, 0, size, size);
}

bool usableStrip(const QImage& image, int strip) {
    const int size = kBallTileSizes[strip - 1];
    // A loaded file may be larger than needed; only the left part that covers tileCount tiles and
    // the top tile height is ever used.
    return !image.isNull() && image.width() >= tileCount(strip) * size && image.height() >= size;
}

QHash<quint64, QImage>& tileCache() {
    static QHash<quint64, QImage> cache;
    return cache;
}

// Packs strip from bit 56 up, tile into bits 48 to 55, and the low 24 bits of width and height
// into bits 24 to 47 and 0 to 23.
quint64 cacheKey(int strip, int tile, int width, int height) {
    return (quint64(strip) << 56) | (quint64(tile) << 48) | (quint64(width & 0xFFFFFF) << 24) |
           quint64(height & 0xFFFFFF);
}

}  // namespace

// Always renders afresh and leaves the tile cache untouched; invalid input gives a null image.
QImage makeBallTile(int strip, int tile, int width, int height) {
    if (!validTile(strip, tile) || width <= 0 || height <= 0) return {};
    return renderTile(strip, tile, width, height);
}

// Does not check `strip` itself: it indexes kBallTileSizes directly, so the caller must pass
// 1..kBallStrips.
QImage makeBallStrip(int strip) {
    const int size = kBallTileSizes[strip - 1];
    QImage image(tileCount(strip) * size, size, QImage::Format_RGB32);
    for (int tile = 0; tile < tileCount(strip); ++tile) {
        const QImage one = renderTile(strip, tile, size, size);
        for (int y = 0; y < size; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(one.constScanLine(y)), size,
                        reinterpret_cast<QRgb*>(image.scanLine(y)) + tile * size);
    }
    return image;
}

QString ballStripPath(const QString& programFolder, int strip) {
    // The name carries the strip number, e.g. strip 3 gives pic/pic3.bmp below the folder.
    return QDir(programFolder).filePath(QStringLiteral("pic/pic%1.bmp").arg(strip));
}

QString ensureBallPictures(const QString& programFolder) {
    for (int strip = 1; strip <= kBallStrips; ++strip) {
        const QString path = ballStripPath(programFolder, strip);
        // An existing file is never rewritten, even one too small to use; loadBallPictures
        // replaces such a strip in memory.
        if (QFileInfo::exists(path)) continue;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The strip is encoded as BMP into memory first, so that the file is written in one atomic
        // step.
        if (!makeBallStrip(strip).save(&buffer, "BMP")) return QStringLiteral("无法生成图片 ") + path;
        const Status saved =
            writeFileAtomically(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
        // Stops at the first failure; strips written before it stay on disk.
        if (!saved) return QString::fromStdString(saved.error());
    }
    return {};
}

void loadBallPictures(const QString& programFolder) {
    for (int strip = 1; strip <= kBallStrips; ++strip) {
        // A missing or unreadable file gives a null image, which usableStrip rejects.
        QImage image(ballStripPath(programFolder, strip));
        QImage& slot = loadedStrips()[strip - 1];
        slot =
            usableStrip(image, strip) ? image.convertToFormat(QImage::Format_RGB32) : generatedStrip(strip);
        // QImage equality compares contents, so a file that holds exactly the generated strip is
        // treated as generated too.
        loadedIsGenerated()[strip - 1] = slot == generatedStrip(strip);
    }
    // Cached tiles may come from the previous strips, so they are dropped.
    tileCache().clear();
}

void releaseBallPictures() {
    for (auto& image : loadedStrips()) image = QImage();
    loadedIsGenerated().fill(false);
    tileCache().clear();
}

const QImage& ballStrip(int strip) {
    const QImage& loaded = loadedStrips()[strip - 1];
    // Before loading, or after release, the slots are null and the generated strip is used.
    return loaded.isNull() ? generatedStrip(strip) : loaded;
}

QImage ballTileImage(int strip, int tile, int width, int height) {
    if (!validTile(strip, tile) || width <= 0 || height <= 0) return {};
    auto& cache = tileCache();
    const quint64 key = cacheKey(strip, tile, width, height);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    // Rendered tiles stay round and sharp at any size; only a strip that differs from the
    // generated one is scaled.
    const bool generated = loadedStrips()[strip - 1].isNull() || loadedIsGenerated()[strip - 1];
    QImage image;
    if (generated) {
        image = renderTile(strip, tile, width, height);
    } else {
        const QImage source = ballStrip(strip).copy(tileRect(strip, tile));
        image = source
                    .scaled(width, height, Qt::IgnoreAspectRatio,
                            ballStripHasMask(strip) ? Qt::FastTransformation : Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    }
    // Checked before inserting, so the cache holds at most kTileCacheLimit entries.
    if (cache.size() >= kTileCacheLimit) cache.clear();
    cache.insert(key, image);
    return image;
}

}  // namespace qorvel
