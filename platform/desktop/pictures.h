#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <map>
#include <string>

namespace desktop {

// The pictures built into the program, decoded once on first use.
class Pictures {
 public:
  static Pictures& instance();

  // A null pixmap when the program has no such picture. A card's corners are clear. On a screen
  // with more than one pixel per point it is the double-size copy where there is one; either
  // draws at the picture's own size in points.
  const QPixmap& pixmap(const std::string& name, qreal devicePixelRatio = 1);
  // Every image of an icon file, so the desktop picks the size it needs.
  const QIcon& icon(const std::string& name);
  // A pointer from an ICO or CUR picture; a CUR brings its own hot spot.
  const QCursor& cursor(const std::string& name);

 private:
  static QString resourcePath(const std::string& name);
  static QPixmap load(const std::string& name, const std::string& file, int ratio);

  std::map<std::string, QPixmap> pixmaps_;
  std::map<std::string, QIcon> icons_;
  std::map<std::string, QCursor> cursors_;
};

}  // namespace desktop
