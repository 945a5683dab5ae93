// scenes/shell_services.h - the app shell's objects of the park scene, and the
// shell's templates.
//
// The park scene holds the online tester, the remote log, the options button
// on its own canvas and the cross-promotion (its wall, the parental gate and
// the wrapper with the game's configs). The remote log must wake before
// `Game`, whose creation writes two lines through it, so the builder runs
// before the Game object is made.
//
//   CrossPromoWrapper* wrapper = BuildShellServices();   // inside the park's builder
//   game->crossPromoWrapper = wrapper;
//   RegisterShellTemplates();                            // with the game's scenes
#pragma once

#include <string_view>

class CrossPromoWrapper;

// The permission gate's template and its dialog view's template.
inline constexpr std::string_view kPermissionDialogTemplate = "Templates/RuntimePermissionDialog_UI";
// A banner view of the cross-promotion wall.
inline constexpr std::string_view kCrossPromoBannerTemplate = "Templates/CrossPromoBanner";

// The shell objects of the park scene; returns the wrapper for `Game`.
CrossPromoWrapper* BuildShellServices();
// The storage-permission gate's templates and the banner view.
void RegisterShellTemplates();
