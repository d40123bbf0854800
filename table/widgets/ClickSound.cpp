#include "table/TableClientView.h"
#include "table/sound/SoundContext.h"
#include "table/widgets/WidgetContext.h"

// Apart from the other links to the view, so that only the buttons bring the
// sound context along.
void playClickSound(const tblObject& object) {
    TableClientView* view = clientViewOf(object);
    if (SoundContext* sound = view ? view->getSoundContext() : nullptr) sound->playClickSound();
}
