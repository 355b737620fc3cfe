// The lock under which a node changes the files that all nodes share.
#pragma once

/// Holds the game directory exclusively; a process may nest it. Never wait for a caller while holding it.
/// Taking it first completes a save that was left halfway (see os::ReplaceFiles), unless the process holds
/// such saves back.
class GameFilesLock {
public:
    GameFilesLock();
    ~GameFilesLock();
    GameFilesLock(const GameFilesLock&) = delete;
    GameFilesLock& operator=(const GameFilesLock&) = delete;

    static bool IsHeld();

    /// The start of a program that opens the live files: until FinishInterruptedSaves, no turn of the lock
    /// completes a save that a process left halfway, so that nothing is written before the start has found
    /// the files sound.
    static void HoldInterruptedSaves();
    /// Under the lock, once the files are found sound: completes a save left halfway now, and from here on at
    /// every turn.
    static void FinishInterruptedSaves();
};
