/*
 * Shows one clone record at a time, numbered like the users, and lets the sysop edit, create or
 * kill it. Selecting a record copies it from the file into clone_, to which the form's fields are
 * bound. Storing, creating and killing all go through ChangeClone, which alters a newly read copy
 * and writes it back at once.
 */
#include "editors/warden/clone_editor.h"

#include "editors/warden/help_topics.h"
#include "editors/warden/paged_dialog.h"
#include "platform/textui/message_box.h"
#include "storage/game_lock.h"

namespace {

class TCloneDialog : public TPagedDialog {
public:
    explicit TCloneDialog(WardenData& data) : TPagedDialog("Clone Editor", topic::Clone, data) {
        AddControls({{2, "P~e~rsonal", ShowingPage(1)},
                     {4, "~S~tats   ", ShowingPage(2)},
                     {16, "~C~reate  ", [this] { CreateCloneFromUser(); }},
                     {18, "~K~ill    ", [this] { KillClone(); }}},
                    MaxUsers);
        form_.AddPage({
            {"Real Name", Row(2), Name(clone_.RealName)},
            {"Alias", Row(4), Name(clone_.Alias)},
            {"", Row(6), YesNoButtons(clone_.Alive)},
        });
        form_.AddPage({
            {"Strength", Row(2), Number(clone_.Strength)},
            {"Dexterity", Row(4), Number(clone_.Dexterity)},
            {"Agility", Row(6), Number(clone_.Agility)},
            {"Hit Points", Row(8), Number(clone_.HitPoints)},
            {"Level", Row(10), Number(clone_.Level)},
            {"Experience", Row(12), Number(clone_.Experience)},
        });
    }

private:
    void LoadRecord(int number) override {
        clone_ = data_.Clones.Read(number);
        form_.Load();
    }

    void StoreRecord(int) override {
        // The form is stored after the new read, so parts of the record without a field, such as
        // Spare, keep the file's value.
        ChangeClone([this] { form_.Store(); });
    }

    /// Changes the current clone as the file has it by now, and shows the result.
    void ChangeClone(const std::function<void()>& change) {
        // Held from the read to the write, so that nothing saved under the same lock in between is
        // overwritten.
        const GameFilesLock lock;
        clone_ = data_.Clones.Read(CurrentRecord());
        change();
        data_.Clones.Write(CurrentRecord(), clone_);
        form_.Load();
    }

    void CreateCloneFromUser() {
        if (!form_.Valid() || !ui::AskYesOrNo("Create new clone from this player's record ? ")) return;
        const TUserRecord user = data_.Users.Load(CurrentRecord());
        if (!user.Alive) return ui::ShowError("Player is not alive! (see user editor). Clone not created.");
        ChangeClone([&] {
            // Hit points come from the user's maximum, so a wounded player gives an unhurt clone.
            // Spare is kept from the record just read.
            clone_ = {user.RealName, user.Alias, user.MaxHitPoints, user.Strength, user.Dexterity,
                      user.Agility,  user.Level, user.Experience,   user.Alive,    clone_.Spare};
        });
    }

    void KillClone() {
        if (!form_.Valid() || !ui::AskYesOrNo("Kill this clone ? ")) return;
        // Name and statistics stay in the record.
        ChangeClone([this] { clone_.Alive = false; });
        ui::ShowInformation("Clone killed. The Alive field has been set to \"no\".");
    }

    TCloneRecord clone_;
};

}  // namespace

void RunCloneEditor(WardenData& data) { TCloneDialog(data).Edit(); }
