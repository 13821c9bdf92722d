/*
 * Starts a melody on a device, and finds the table window's music device, MMControl2, through the
 * table window's name.
 */
#include "screens/melody.h"

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "sound/media_device.h"

namespace screens {

void startMelody(sound::MediaDevice& device, std::string_view file) {
  device.FileName = file;
  device.Command("Open");
  device.Command("Play");
}

sound::MediaDevice* tableMusic(forms::Application& app) {
  forms::Form* table = app.find(kTableName);
  return table ? table->find<sound::MediaDevice>("MMControl2") : nullptr;
}

}  // namespace screens
