#include "platform/desktop/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop {

namespace {

struct Substitute {
  const char* asked;
  const char* file;
  QString family;  // as registered, else the look-alike's own name for fontconfig to find
};

// The build says where the files are: in Debian's font packages, or built into the program,
// which is where they are unless it says otherwise.
#ifndef TWENTYONE_COMIC_NEUE_FILE
#define TWENTYONE_COMIC_NEUE_FILE ":/fonts/ComicNeue-Bold.otf"
#endif
#ifndef TWENTYONE_BONUM_FILE
#define TWENTYONE_BONUM_FILE ":/fonts/texgyrebonum-bold.otf"
#endif
Substitute kSubstitutes[] = {
    {"Comic Sans MS", TWENTYONE_COMIC_NEUE_FILE, QStringLiteral("Comic Neue")},
    {"Bookman Old Style", TWENTYONE_BONUM_FILE, QStringLiteral("TeX Gyre Bonum")},
};

// Places and sizes are logical pixels at 15 twips each, i.e. 96 per inch; fonts follow the same
// scale so text fits its label whatever DPI the desktop reports.
int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace

void registerLookAlikeFonts() {
  for (auto& s : kSubstitutes) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(s.file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) s.family = families.front();
  }
}

QFont toQFont(const forms::Font& font) {
  QFont f = QApplication::font();
  if (!font.name.empty()) {
    QString family = QString::fromStdString(font.name);
    for (const auto& s : kSubstitutes) {
      if (family == QLatin1String(s.asked)) family = s.family;
    }
    f.setFamilies({family});
  }
  f.setPixelSize(pixelSize(font.size));
  f.setWeight(static_cast<QFont::Weight>(font.weight));
  return f;
}

QString toQText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  static bool told = false;
  if (!told && std::any_of(shown.cbegin(), shown.cend(),
                           [](QChar c) { return c.script() == QChar::Script_Cyrillic; })) {
    told = true;
    // Qt would draw boxes, and a player would not know why.
    if (QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty())
      std::fprintf(stderr,
                   "twentyone: no installed font has Cyrillic letters, so the Russian texts "
                   "show as boxes; install one, such as Debian's fonts-dejavu-core\n");
  }
  return shown;
}

}  // namespace desktop
