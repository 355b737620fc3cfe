/*
 * Keeps captured output in memory and writes each file in one go at the end. Each kind has its own
 * stack: CaptureOutput adds to the top recording and Finish takes it off, so captures of one kind
 * must end in reverse order.
 */
#include "door/capture.h"

#include <utility>
#include <vector>

#include "common/exit_chain.h"
#include "platform/os/files.h"

namespace {

struct Recording {
    std::string FileName, Content;
};

/// Of each kind, the last one runs.
std::vector<Recording> plainRecordings, ansiRecordings;

std::vector<Recording>& RecordingsOf(CaptureKind kind) {
    return kind == CaptureKind::PlainCapture ? plainRecordings : ansiRecordings;
}

void Finish(std::vector<Recording>& recordings) {
    const Recording recording = std::move(recordings.back());
    recordings.pop_back();
    os::ReplaceFile(recording.FileName, recording.Content);
}

}  // namespace

Capture::Capture(CaptureKind kind, std::string_view fileName) : kind_(kind), running_(!fileName.empty()) {
    if (!running_) return;
    RecordingsOf(kind).push_back({std::string(fileName), {}});
    // A stop runs no destructors.
    AtExit([kind] {
        // A capture that ended normally has already taken its recording away, so there may be
        // nothing left to finish.
        if (!RecordingsOf(kind).empty()) Finish(RecordingsOf(kind));
    });
}

Capture::~Capture() {
    if (running_) Finish(RecordingsOf(kind_));
}

void CaptureOutput(std::string_view text, bool isColorSequence) {
    if (!plainRecordings.empty() && !isColorSequence) plainRecordings.back().Content += text;
    if (!ansiRecordings.empty()) ansiRecordings.back().Content += text;
}
