/*
 * Keeps mail in two files: message n has its fixed record at position n - 1 of the index, and that
 * record says where its text lies in the bodies file. Appending adds to the ends of both, while
 * deleting and flagging rewrite the index record in place.
 */
#include "storage/message_base.h"

#include <algorithm>

#include "common/strings.h"
#include "storage/game_lock.h"
#include "storage/live_files.h"

namespace {

constexpr char BodyLineEnd = '\r';

os::File OpenOrCreate(std::string_view name) {
    if (!os::FileExists(name)) os::CreateFileIfMissing(name, "", os::Privacy::Private);
    return os::File::Open(name, os::File::Access::ReadWrite);
}

}  // namespace

bool TMessageHeader::IsDeleted() const {
    return EqualsIgnoringCase(From, DeletedName) || EqualsIgnoringCase(To, DeletedName);
}

MessageBase MessageBase::Open() {
    return {OpenOrCreate(live_file::MessageIndex), OpenOrCreate(live_file::MessageBodies)};
}

TMessageIndex MessageBase::ReadMessageIndex(int number) const {
    if (number < 1 || number > MessageCount()) return {};
    return index_.Read(number - 1);
}

TMailMessage MessageBase::ReadMessage(int number) const {
    const TMessageIndex index = ReadMessageIndex(number);
    TMailMessage message{index, {}};
    std::string body(index.BodyLength, '\0');
    // A read that comes up short leaves Lines empty instead of giving half a text.
    if (!body.empty() && index.BodyOffset >= 0 && bodies_.ReadSome(index.BodyOffset, body) == body.size()) {
        for (const std::string_view line : Split(body, BodyLineEnd)) {
            // A message of 100 stored lines splits into 101 pieces, and this drops the empty last
            // one.
            if (std::ssize(message.Lines) == MaxMessageLines) break;
            message.Lines.push_back(Cut(line, MaxMessageLineLength));
        }
    }
    message.LineCount = message.Lines.size();
    return message;
}

int MessageBase::AppendMessage(const TMailMessage& message) {
    TMessageIndex index{message, {}, {}};
    index.LineCount = std::min<int>(message.Lines.size(), MaxMessageLines);
    std::string body;
    for (int line = 0; line < index.LineCount; ++line) {
        body += Cut(message.Lines[line], MaxMessageLineLength) + BodyLineEnd;
    }
    // At most 100 lines of 78 characters and a CR make 7900 bytes, which fits the 16-bit
    // BodyLength.
    index.BodyLength = body.size();

    // The text goes first, so that no reader ever finds an index record without its text.
    const GameFilesLock lock;
    // Size and count are read under the lock, so two processes that append at once cannot pick the
    // same place.
    index.BodyOffset = bodies_.Size();
    bodies_.Write(index.BodyOffset, body);
    bodies_.Sync();
    const int count = MessageCount();
    index_.Write(count, index);
    index_.Sync();
    return count + 1;
}

void MessageBase::DeleteMessage(int number) {
    if (number < 1 || number > MessageCount()) return;
    // The record is blanked and not taken out, since later messages would otherwise change their
    // numbers. The text itself stays in the bodies file.
    TMessageIndex index = index_.Read(number - 1);
    index.From = DeletedName;
    index.To = DeletedName;
    index.BodyOffset = 0;
    index.BodyLength = 0;
    index_.Write(number - 1, index);
}

void MessageBase::MarkSenderEnded(int number) {
    if (number < 1 || number > MessageCount()) return;
    TMessageIndex index = index_.Read(number - 1);
    index.MessageFlags = index.MessageFlags | message_flag::SenderEnded;
    index_.Write(number - 1, index);
}
