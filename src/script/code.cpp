/*
 * Loads a block of compiled scripts and serves its code in pages. LoadKethCode reads the procedure
 * table and the globals at once, but of the code it notes only the start; LoadKethPage reads pages
 * later through CodeFile. KethPageBuffers orders pointers to the buffers by last use, so a change
 * of order copies no code.
 */
#include "script/code.h"

#include <algorithm>
#include <map>
#include <string>

#include "common/exit_chain.h"
#include "common/records/script_header.h"
#include "common/strings.h"
#include "door/local_screen.h"
#include "script/memory.h"

namespace {

const os::File* CodeFile = nullptr;
std::int64_t CodeBase = 0;
/// By their names in upper case.
std::map<std::string, std::int32_t> Procedures;
std::string KethGlobals;
TKethPageBuffer Buffers[4];

/// In the file, its name follows it.
struct TKethProcedureEntry {
    Long Address;
    Byte NameLength;
};

void ReadProcedureTable(std::int64_t offset, int count) {
    Procedures.clear();
    for (int i = 0; i < count; ++i) {
        TKethProcedureEntry entry;
        CodeFile->Read(offset, WritableBytesOf(entry));
        std::string name(entry.NameLength, '\0');
        CodeFile->Read(offset + sizeof entry, name);
        // Entries vary in length with their names, so each one must be read to find the next.
        offset += sizeof entry + name.size();
        Procedures[UpperCase(name)] = entry.Address;
    }
}

void InitKethCodeCache() {
    for (TKethPageBuffer& buffer : Buffers) buffer = {};
    KethCacheEasyHits = KethCacheHits = KethCacheMisses = 0;
}

}  // namespace

std::array<TKethPageBuffer*, 4> KethPageBuffers{&Buffers[0], &Buffers[1], &Buffers[2], &Buffers[3]};

void LoadKethCode(const os::File& file, std::int64_t blockOffset) {
    CodeFile = &file;
    TKethCodeHeader header;
    file.Read(blockOffset, WritableBytesOf(header));
    ReadProcedureTable(blockOffset + header.TableOffset, header.ProcedureCount);
    KethGlobals.resize(header.GlobalsSize);
    file.Read(blockOffset + header.GlobalsOffset, KethGlobals);
    PlaceScriptBlock(ScriptAddress::Globals, KethGlobals);
    CodeBase = blockOffset + header.CodeOffset;
    // Pages of a block loaded earlier would have the same numbers, so the buffers are emptied.
    InitKethCodeCache();
}

std::optional<std::int32_t> FindKethProcedure(std::string_view name) {
    const auto found = Procedures.find(UpperCase(name));
    // A negative address counts as no procedure.
    if (found == Procedures.end() || found->second < 0) return {};
    return found->second;
}

const TKethPageBuffer& LoadKethPage(int page) {
    if (page >= KethPageCount) {
        LocalWrite("\a");
        ComplainOfFault("KETH Fault: code page " + IntToStr(page) + " lies beyond the code of GAME.DEF.");
        Halt(FaultExitCode);
    }
    auto buffer = std::ranges::find(KethPageBuffers, page, &TKethPageBuffer::Page);
    if (buffer != KethPageBuffers.end()) {
        ++KethCacheHits;
    } else {
        ++KethCacheMisses;
        // After a miss the search stands at the end, so one step back gives the least recently
        // used buffer, which is overwritten.
        --buffer;
        (*buffer)->Page = page;
        CodeFile->ReadSome(CodeBase + page * KethPageSize, (*buffer)->Code);
    }
    // Moves the buffer to the front and keeps the order of the others: A B C D with a hit on C
    // becomes C A B D.
    std::rotate(KethPageBuffers.begin(), buffer, buffer + 1);
    return *KethPageBuffers.front();
}
