#include "tutorials/CharRoomTutorialControll.h"

namespace tutorials {

bool CharRoomTutorialControll::isCharRoomTutorial = false;

}  // namespace tutorials
