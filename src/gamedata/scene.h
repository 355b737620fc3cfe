// The picture and the music that go with the place where the player is, for displays that have them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A stack of picture names, in capitals and cut to 8 characters. Every change refreshes the status record.
void PushLocationName(std::string_view name);
void ReplaceLocationName(std::string_view name);
/// The lowest name stays.
void PopLocationName();
std::string CurrentLocationName();

/// Pushes a location name for as long as it lives.
class ScopedLocation {
public:
    explicit ScopedLocation(std::string_view name) { PushLocationName(name); }
    ~ScopedLocation() { PopLocationName(); }
    ScopedLocation(const ScopedLocation&) = delete;
};

inline std::string MusicModuleName;
/// Cut to 8 characters; the same name again does nothing.
void SetMusicModule(std::string_view name);

/// Plays a module for as long as it lives, then the one before it again, or none when none was playing. An
/// empty name changes nothing.
class ScopedMusic {
public:
    explicit ScopedMusic(std::string_view name);
    ~ScopedMusic();
    ScopedMusic(const ScopedMusic&) = delete;

private:
    std::optional<std::string> previous_;
};
