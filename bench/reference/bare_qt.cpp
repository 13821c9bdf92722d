// The reference the game's start is measured against: a bare Qt 6 window of the table's size
// with a menu bar, a picture and a button, and nothing else. A click on its picture shows a
// second such window and hides the first, as a click on the title leads to the table.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

namespace {

class Picture : public QLabel {
 public:
  Picture(QWidget* parent, std::function<void()> clicked)
      : QLabel(parent), clicked_(std::move(clicked)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    if (clicked_) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

void build(QWidget& window, const QString& title, std::function<void()> clicked) {
  window.setWindowTitle(title);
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
  auto* picture = new Picture(client, std::move(clicked));
  picture->setPixmap(QPixmap::fromImage(cloth));
  picture->setGeometry(0, 0, 629, 295);
  auto* button = new QPushButton(QStringLiteral("Give"), client);
  button->setGeometry(488, 240, 65, 25);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget first;
  QWidget second;
  build(second, QStringLiteral("bare-qt 2"), nullptr);
  build(first, QStringLiteral("bare-qt"), [&] {
    second.show();
    first.hide();
  });
  first.show();
  return app.exec();
}
