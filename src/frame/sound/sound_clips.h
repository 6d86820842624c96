#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frame {

// Where the game's clip names lead in the baked sounds.
//
// Code asks for clips by their old resource names below "audioclip/" ("Marivoss/Sounds/ui_click",
// "NEW/bet/pi_bet_03"); the bake names its clips by kind ("sounds/sfx/ui_click"). This table joins
// the two, so that several names can share one clip. A name the table lacks is asked for as it
// stands, which the resources record as a miss.
std::string bakedSoundFor(std::string_view audioclipName);

// Every name the table knows, for checks that each one leads to a real clip.
const std::vector<std::string>& knownSoundNames();

} // namespace frame
