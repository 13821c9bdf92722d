// The reference the game's start is measured against: a bare Qt 6 window of the table's size
// with a menu bar, a picture and a button, and nothing else.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare-qt"));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* menu = new QMenuBar(&window);
  menu->addMenu(QStringLiteral("See"))->addAction(QStringLiteral("Table"));
  layout->setMenuBar(menu);
  auto* client = new QWidget(&window);
  client->setFixedSize(629, 295);
  layout->addWidget(client);
  QImage cloth(629, 295, QImage::Format_RGB32);
  cloth.fill(QColor(0, 133, 106));
  auto* picture = new QLabel(client);
  picture->setPixmap(QPixmap::fromImage(cloth));
  picture->setGeometry(0, 0, 629, 295);
  auto* button = new QPushButton(QStringLiteral("Give"), client);
  button->setGeometry(488, 240, 65, 25);
  window.show();
  return app.exec();
}
