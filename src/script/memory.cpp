/*
 * Turns the 32-bit addresses of scripts into host memory through one table of blocks, and stops
 * the program when an access leaves its block. The first three numbers are reserved, and
 * PlaceScriptBlock sets their bytes directly. Shared, lent and allocated bytes get later numbers
 * from OpenBlock. Such a number becomes free when its last loan ends, unless the bytes were shared
 * as well.
 */
#include "script/memory.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "common/exit_chain.h"
#include "door/local_screen.h"

namespace {

struct Block {
    std::span<char> Bytes;
    bool Shared = false;
    int Loans = 0;
};

// Block 3 starts at 0x30000, so 0x30010 is its byte 16.
constexpr int OffsetBits = 16;
constexpr std::size_t FixedBlocks = 3;  // nil, the stack and the globals
/// Addresses stay positive, so that they survive the sign-keeping store of a 4-byte integer.
constexpr std::size_t MaxBlocks = 1 << 15;
constexpr std::size_t MaxHeapBytes = 16 << 20;

std::vector<Block> Blocks(FixedBlocks);
// A deque does not move its strings as it grows. The table points into them, and a short string
// may keep its characters inside the string object itself.
std::deque<std::string> Heap;
std::size_t HeapBytes = 0;

std::size_t BlockNumber(ScriptAddress address) { return static_cast<std::uint32_t>(address) >> OffsetBits; }

[[noreturn]] void FailForMemory() { KethFault("out of script memory"); }

/// The block that holds the bytes already, or else one that a loan has given back, or else a new one.
ScriptAddress OpenBlock(std::span<char> bytes) {
    const auto find = [](std::span<char> wanted) -> std::size_t {
        const auto holds = [&](const Block& block) {
            return block.Bytes.data() == wanted.data() && block.Bytes.size() == wanted.size();
        };
        return std::find_if(Blocks.begin() + FixedBlocks, Blocks.end(), holds) - Blocks.begin();
    };
    std::size_t number = find(bytes);
    if (number == Blocks.size()) number = find({});
    if (number == MaxBlocks) FailForMemory();
    if (number == Blocks.size()) Blocks.emplace_back();
    Blocks[number].Bytes = bytes;
    return static_cast<ScriptAddress>(number << OffsetBits);
}

}  // namespace

void KethFault(std::string_view message) {
    ShowFatalLine(message);
    Halt(FaultExitCode);
}

std::span<char> ScriptBytes(ScriptAddress address, std::size_t size) {
    const std::size_t number = BlockNumber(address), offset = static_cast<std::uint16_t>(address);
    // The sum is made in std::size_t, so a large size cannot wrap round the 16-bit offset.
    if (number >= Blocks.size() || offset + size > Blocks[number].Bytes.size()) KethFault("invalid address");
    return Blocks[number].Bytes.subspan(offset, size);
}

void StoreScriptBytes(ScriptAddress address, std::string_view bytes) {
    // Storing nothing checks no address, so even nil passes. Source and target may overlap, as
    // when a block on the stack is stored into the stack.
    if (!bytes.empty()) std::memmove(ScriptBytes(address, bytes.size()).data(), bytes.data(), bytes.size());
}

void PlaceScriptBlock(ScriptAddress start, std::span<char> bytes) {
    Blocks[BlockNumber(start)].Bytes = bytes;
}

ScriptAddress ShareBytes(std::span<char> bytes) {
    const ScriptAddress address = OpenBlock(bytes);
    Blocks[BlockNumber(address)].Shared = true;
    return address;
}

ScriptAddress AllocateScriptBlock(std::uint16_t size) {
    HeapBytes += size;
    if (HeapBytes > MaxHeapBytes) FailForMemory();
    return ShareBytes(Heap.emplace_back(size, '\0'));
}

LentBlock::LentBlock(std::span<char> bytes) : address_(OpenBlock(bytes)) {
    ++Blocks[BlockNumber(address_)].Loans;
}

LentBlock::~LentBlock() {
    Block& block = Blocks[BlockNumber(address_)];
    if (--block.Loans == 0 && !block.Shared) block = {};
}
