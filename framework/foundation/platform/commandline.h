// framework/foundation/platform/commandline.h - the store of developer switches.
//
// Switches are named options beginning with a hyphen ("-LoadScene") that
// framework components read with a default. The shipped configuration holds
// no switches, so every read yields its default and loading does nothing.
// The switches the framework reads, with what the default means:
//
//   "-SaveManagerEnabled"     GetBool, true                the file save back end is chosen
//   "-PoolingEnabled"         GetBool, true (app)          object pooling on
//   "-RumbleEnabled"          GetBool, true                vibrations are accepted
//   "-Language"               Exists, then GetString       the OS language decides
//   "-MenuSoundEnabled"       GetBool, true                menu sounds stay
//   "-RandomSeed"             Exists, then GetInt(0)       random numbers are not reseeded
//   "-DeletePrefs"            Exists                       nothing is deleted
//   "-DbgDrawEnabled"         GetBool, current flag        unchanged
//   "-VirtualGamepadEnabled"  GetBool, current flag        unchanged
//   "-DevOverlayEnabled"      GetBool, true                the developer overlay receives true
//   "-ScreenWidth/Height"     GetInt, current size         the resolution stays
//   "-LoadScene"              GetString, the start scene   the start scene loads
//   "-AutoPlay"               Exists, then GetInt(-1)      no automatic test run
//
//   int width = Commandline::GetInt("-ScreenWidth", engine::Screen::Width());
//
// CommandlineWebRequest reads "commandline.txt" where the streaming-assets
// folder is reached through an address (a web GET) or a plain folder (a file
// read); failures are ignored and the store keeps nothing of the text. No
// code of the framework creates it.
//
//   engine::CreateObject()->AddComponent<Commandline::CommandlineWebRequest>()->LoadAsync();
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Veskor::Framework {

class Commandline {
public:
    Commandline() = delete;

    [[nodiscard]] static bool isLoaded() { return true; }
    // streaming-assets folder + "commandline.txt"
    [[nodiscard]] static std::string commandlinePath();

    // reads
    [[nodiscard]] static bool Exists(std::string_view) { return false; }
    [[nodiscard]] static bool GetBool(std::string_view, bool _default) { return _default; }
    [[nodiscard]] static int GetInt(std::string_view, int _default) { return _default; }
    [[nodiscard]] static float GetFloat(std::string_view, float _default) { return _default; }
    [[nodiscard]] static std::string GetString(std::string_view, std::string_view _default) {
        return std::string(_default);
    }
    [[nodiscard]] static int GetParam(std::string_view) { return -1; }   // position of a switch; none

    // loading (the shipped store takes nothing in)
    static void AddParam(std::string_view, std::string_view) {}
    static void LoadFromText(std::string_view) {}
    static void LoadFromFile() {}
    static void LoadAsync() {}

    // Names its object "Zzz_CommandlineWebRequest" and keeps it across scene loads.
    class CommandlineWebRequest : public engine::Component {
    public:
        CommandlineWebRequest();
        void LoadAsync();   // starts LoadFromWeb; a plain file is read before this returns

    private:
        engine::Routine LoadFromWeb();
    };
};

} // namespace Veskor::Framework
