#include "platform/desktop/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>
#include <cmath>

namespace desktop {

namespace {

struct Substitute {
  const char* asked;
  const char* file;
  QString family;  // as registered
};

Substitute kSubstitutes[] = {
    {"Comic Sans MS", ":/fonts/ComicNeue-Bold.otf", {}},
    {"Bookman Old Style", ":/fonts/texgyrebonum-bold.otf", {}},
};

// Places and sizes are logical pixels at 15 twips each, i.e. 96 per inch; fonts follow the same
// scale so text fits its label whatever DPI the desktop reports.
int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace

void registerBundledFonts() {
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
      if (family == QLatin1String(s.asked) && !s.family.isEmpty()) family = s.family;
    }
    f.setFamilies({family});
  }
  f.setPixelSize(pixelSize(font.size));
  f.setWeight(static_cast<QFont::Weight>(font.weight));
  return f;
}

}  // namespace desktop
