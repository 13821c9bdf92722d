// Writes every picture of the game into one folder. Everything is drawn by this program, seeded
// and free of time stamps, so running it again gives the same bytes.

#include "art.h"
#include "imageio.h"
#include "pictures.h"

#include "assets/picture_list.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace picturegen;

namespace {

struct Picture {
    QString fileName;
    std::function<QByteArray()> encode;
};

// The name the game looks for a double-size copy under: "card-ace-hearts.bmp" draws twice as
// large into "card-ace-hearts@2x.png" (PNG is as exact as BMP and far smaller).
QString sharpCopyName(const QString& name)
{
    return QString::fromStdString(assets::sharpCopy(name.toStdString()));
}

// At a pixel ratio of 2 only the pictures drawn on windows, under their copies' names: icons and
// the pointer already carry the sizes the desktop asks for.
std::vector<Picture> allPictures(int ratio)
{
    std::vector<Picture> pictures;
    const auto bmp = [&](const QString& name, std::function<QImage()> draw) {
        if (ratio == 1)
            pictures.push_back({name, [draw] { return encodeBmp24(draw()); }});
        else
            pictures.push_back({sharpCopyName(name), [draw] { return encodePng(draw()); }});
    };
    const auto jpeg = [&](const QString& name, bool progressive, std::function<QImage()> draw) {
        pictures.push_back({ratio == 1 ? name : sharpCopyName(name),
                            [draw, progressive] { return encodeJpeg(draw(), progressive); }});
    };
    const auto ico = [&](const QString& name, std::function<std::vector<IconImage>()> draw) {
        if (ratio == 1)
            pictures.push_back({name, [draw] { return encodeIco(draw()); }});
    };

    const std::array<std::pair<Rank, const char*>, 9> ranks = {{
        {Rank::Ace, "ace"},
        {Rank::Jack, "jack"},
        {Rank::Queen, "queen"},
        {Rank::King, "king"},
        {Rank::Six, "six"},
        {Rank::Seven, "seven"},
        {Rank::Eight, "eight"},
        {Rank::Nine, "nine"},
        {Rank::Ten, "ten"},
    }};
    const std::array<std::pair<Suit, const char*>, 4> suits = {{
        {Suit::Diamonds, "diamonds"},
        {Suit::Hearts, "hearts"},
        {Suit::Spades, "spades"},
        {Suit::Clubs, "clubs"},
    }};
    for (const auto& rankEntry : ranks) {
        for (const auto& suitEntry : suits) {
            // Plain copies: not every compiler lets a lambda capture a structured binding.
            const Rank rank = rankEntry.first;
            const Suit suit = suitEntry.first;
            bmp(QString("card-%1-%2.bmp").arg(rankEntry.second, suitEntry.second),
                [rank, suit] { return drawCardFace(rank, suit); });
        }
    }

    bmp("back-pink.bmp", [] { return drawCardBack(BackDesign::Pink); });
    bmp("back-blue-violet.bmp", [] { return drawCardBack(BackDesign::BlueViolet); });
    bmp("back-green.bmp", [] { return drawCardBack(BackDesign::Green); });
    bmp("back-photo.bmp", [] { return drawCardBack(BackDesign::Photo); });

    jpeg("table-cloth.jpg", false, drawTableCloth);
    jpeg("table-bands.jpg", false, drawTableBands);
    jpeg("table-painting.jpg", false, drawTablePainting);
    bmp("table-skyline.bmp", drawTableSkyline);
    ico("table.ico", [] {
        return std::vector<IconImage>{{drawRevolverIcon(16), 4}, {drawRevolverIcon(32), 4},
                                      {drawRevolverIcon(16), 8}, {drawRevolverIcon(32), 8}};
    });
    if (ratio == 1)
        pictures.push_back({"hand.cur", [] { return encodeCur(drawHandCursor(), QPoint(5, 2)); }});

    bmp("title.bmp", drawTitle);
    ico("title.ico", [] { return std::vector<IconImage>{{drawArrowsIcon(), 4}}; });
    ico("mouse.ico", [] { return std::vector<IconImage>{{drawMouseIcon(), 4}}; });

    jpeg("prize.jpg", false, drawPrize);
    ico("red-symbol.ico", [] { return std::vector<IconImage>{{drawRedSymbolIcon(), 8}}; });
    ico("battery.ico", [] { return std::vector<IconImage>{{drawBatteryIcon(), 4}}; });
    ico("shuttle.ico", [] { return std::vector<IconImage>{{drawShuttleIcon(), 4}}; });
    jpeg("prize-tall.jpg", false, drawPrizeTall);
    jpeg("prize-wide.jpg", false, drawPrizeWide);
    jpeg("big-prize.jpg", true, drawBigPrize);
    ico("camera.ico", [] { return std::vector<IconImage>{{drawCameraIcon(), 4}}; });

    jpeg("farewell.jpg", true, drawFarewell);
    ico("watch.ico", [] {
        return std::vector<IconImage>{{drawWatchIcon(32), 4}, {drawWatchIcon(16), 4}};
    });
    jpeg("singer-lower.jpg", false, [] { return drawSinger(SingerPose::HandAtHead); });
    jpeg("singer-upper.jpg", true, [] { return drawSinger(SingerPose::HandAtNeck); });
    return pictures;
}

// The revolver once more, as the desktop's icon theme wants it: full colour PNGs, each size drawn
// for itself.
std::vector<Picture> desktopIcons()
{
    std::vector<Picture> icons;
    for (int size : {16, 32, 48, 64, 128, 256})
        icons.push_back({QString("%1.png").arg(size), [size] { return encodePng(drawRevolverIcon(size)); }});
    return icons;
}

} // namespace

int main(int argc, char* argv[])
{
    // Lettering is cut from font files, but Qt still wants a platform for its font engine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList rest = app.arguments().mid(1);
    const bool iconsOnly = !rest.isEmpty() && rest[0] == "--desktop-icons";
    if (iconsOnly)
        rest.removeFirst();
    int ratio = 1;
    if (!iconsOnly && rest.size() > 1 && rest[0] == "--pixel-ratio") {
        ratio = rest[1].toInt();
        rest = rest.mid(2);
    }
    if (rest.isEmpty() || (ratio != 1 && ratio != 2)) {
        std::cerr << "usage: picturegen [--pixel-ratio 2] OUTPUT_DIR [FILE_NAME...]\n"
                     "       picturegen --desktop-icons OUTPUT_DIR [FILE_NAME...]\n";
        return 2;
    }
    setPixelRatio(ratio);
    const QDir outputDir(rest[0]);
    if (!outputDir.exists() && !QDir().mkpath(outputDir.path())) {
        std::cerr << "cannot create " << outputDir.path().toStdString() << '\n';
        return 1;
    }
    // Naming files lets one redraw a single picture while working on it.
    const QStringList only = rest.mid(1);

    try {
        const std::vector<Picture> pictures = iconsOnly ? desktopIcons() : allPictures(ratio);
        for (const QString& name : only) {
            if (std::none_of(pictures.begin(), pictures.end(),
                             [&](const Picture& picture) { return picture.fileName == name; }))
                throw std::runtime_error("no picture named " + name.toStdString());
        }
        for (const Picture& picture : pictures) {
            if (!only.isEmpty() && !only.contains(picture.fileName))
                continue;
            writeFile(outputDir.filePath(picture.fileName), picture.encode());
            std::cout << picture.fileName.toStdString() << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "picturegen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
