// The reference the game's start is measured against: a bare Qt 6 window of the table's size
// with a menu bar, a picture and a button, and nothing else. A click on its picture shows a
// second such window and hides the first, as a click on the title leads to the table.
// Built as bare_qt_fluidsynth, it also plays a melody (SOUNDFONT MIDI) the way FluidSynth's own
// player does, through SDL: the least a window with General MIDI music can cost.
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
#ifdef BARE_QT_MELODY
#include <SDL.h>
#include <fluidsynth.h>
#endif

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
#ifdef BARE_QT_MELODY
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGTERM ends it, as it ends bare_qt
  if (argc != 3 || SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "audio.driver", "sdl2");
  fluid_settings_setint(settings, "audio.period-size", 512);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (fluid_synth_sfload(synth, argv[1], 1) == FLUID_FAILED) return 1;
  fluid_player_t* player = new_fluid_player(synth);
  fluid_player_add(player, argv[2]);
  fluid_player_play(player);
  fluid_audio_driver_t* driver = new_fluid_audio_driver(settings, synth);
  if (!driver) return 1;
  argc = 1;
#endif
  QApplication app(argc, argv);
  QWidget first;
  QWidget second;
  build(second, QStringLiteral("bare-qt 2"), nullptr);
  build(first, QStringLiteral("bare-qt"), [&] {
    second.show();
    first.hide();
  });
  first.show();
  const int status = app.exec();
#ifdef BARE_QT_MELODY
  delete_fluid_audio_driver(driver);
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  SDL_Quit();
#endif
  return status;
}
