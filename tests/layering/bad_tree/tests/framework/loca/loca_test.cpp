// The framework's tests never name the product, nor use the shell's fixtures.
#include "framework/foundation/loca/loca_text_asset.h"
#include "tests/engine/support/temp_folder.h"
#include "game/core/game.h"
#include "tests/shell/crosspromo/crosspromo_fixture.h"
