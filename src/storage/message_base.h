// The players' mail: an index of fixed records in MSGIDX.DAT, and the texts in MSGBDY.DAT.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/fields.h"
#include "storage/record_file.h"

constexpr int MaxMessageLines = 100;
constexpr int MaxMessageLineLength = 78;
/// The sender and the addressee of a deleted message.
constexpr std::string_view DeletedName = "DELETED";

/// The bits of TMessageHeader::MessageFlags.
namespace message_flag {
constexpr int Private = 0x0001;
/// The character who sent it is no more, and his alias may pass to somebody else.
constexpr int SenderEnded = 0x0002;
}  // namespace message_flag

struct TMessageHeader {
    ShortString<35> From, To;
    ShortString<72> Subject;
    ShortString<19> Date;
    Reserved<4> Spare1;
    Word MessageFlags;
    Reserved<2> Spare2;
    Word LineCount;

    bool IsPrivate() const { return MessageFlags & message_flag::Private; }
    bool SenderHasEnded() const { return MessageFlags & message_flag::SenderEnded; }
    bool IsDeleted() const;
};

struct TMessageIndex : TMessageHeader {
    Long BodyOffset;
    Word BodyLength;
};
static_assert(sizeof(TMessageIndex) == 181);

struct TMailMessage : TMessageHeader {
    std::vector<std::string> Lines;
};

/// Messages are numbered from 1 and keep their numbers. Several processes may write at the same time.
class MessageBase {
public:
    /// Creates the files that are missing.
    static MessageBase Open();

    int MessageCount() const { return index_.Count(); }
    /// A number that no message has gives an empty record.
    TMessageIndex ReadMessageIndex(int number) const;
    /// The CR behind the last line opens one more, empty line. A damaged body reads as no lines.
    TMailMessage ReadMessage(int number) const;
    /// Stores the first MaxMessageLines lines, sets LineCount, and returns the new message's number.
    int AppendMessage(const TMailMessage& message);
    void DeleteMessage(int number);
    void MarkSenderEnded(int number);

private:
    MessageBase(os::File index, os::File bodies) : index_(std::move(index)), bodies_(std::move(bodies)) {}

    RecordFile<TMessageIndex> index_;
    os::File bodies_;
};
