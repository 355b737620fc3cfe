// The lock under which a node changes the files that all nodes share.
#pragma once

/// Holds the game directory exclusively; a process may nest it. Never wait for a caller while holding it.
/// Taking it first completes a save that was left halfway (see os::ReplaceFiles).
class GameFilesLock {
public:
    GameFilesLock();
    ~GameFilesLock();
    GameFilesLock(const GameFilesLock&) = delete;
    GameFilesLock& operator=(const GameFilesLock&) = delete;

    static bool IsHeld();
};
