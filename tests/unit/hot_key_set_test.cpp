/*
 * Checks how HotKeySet takes and gives back the four buttons' hot keys, each registered under the
 * number of a global atom added for it. Operations go through the set to a fake that records the
 * calls and keeps the atoms and registrations in force, so a test can compare both the order of
 * calls and the state left behind. The set carries state from one operation to the next: what it
 * holds decides whether a later operation adds an atom, tries a registration again or does
 * nothing.
 */
#include "remap/hot_key_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/call_log.h"
#include "fake/fake_hot_keys.h"

namespace nubric {
namespace {

using enum HotKeySetOp;

class HotKeySetTest : public ::testing::Test {
 protected:
  void Set(std::initializer_list<HotKeySetOp> ops) {
    for (const HotKeySetOp op : ops) set.SetHotKeys(op);
  }
  // The virtual-key codes registered, in id order.
  std::vector<std::uint32_t> RegisteredKeys() const {
    // Id order is not button order once the volume keys were retaken: their new ids lie above
    // those of mute and 255, so the result becomes 0xAD, 0xFF, 0xAE, 0xAF.
    std::vector<std::uint32_t> keys;
    for (const auto& [id, vk] : hotKeys.registrations) keys.push_back(vk);
    return keys;
  }
  // No reference left and none given back twice: each atom taken met exactly one delete.
  void ExpectEverythingGivenBack() const {
    EXPECT_TRUE(hotKeys.atoms.empty());
    EXPECT_TRUE(hotKeys.registrations.empty());
    // Counted apart because a surplus delete would leave the two containers just as empty.
    EXPECT_EQ(hotKeys.deleteAtomOfUnknown, 0);
  }

  // The order of these three matters: members are constructed from the top down, and each of the
  // lower two is built from the one above it.
  CallLog log;
  FakeHotKeys hotKeys{log};
  HotKeySet set{hotKeys};
};

TEST_F(HotKeySetTest, RegisterAllRegistersTheFourBareKeysUnderTheirAtoms) {
  Set({RegisterAll});
  // The atom has to come first, as its number is the id of the registration: 49152 is 0xC000, used
  // for key 174, which is 0xAE.
  EXPECT_EQ(log.Log(),
            "addatom NUBRIC1 49152, register 49152 174, "
            "addatom NUBRIC2 49153, register 49153 175, "
            "addatom NUBRIC3 49154, register 49154 173, "
            "addatom NUBRIC4 49155, register 49155 255");
  EXPECT_EQ(hotKeys.IdOf(Button::VolumeDown), 0xC000);
  EXPECT_EQ(hotKeys.IdOf(Button::VolumeUp), 0xC001);
  EXPECT_EQ(hotKeys.IdOf(Button::Mute), 0xC002);
  EXPECT_EQ(hotKeys.IdOf(Button::Key255), 0xC003);
  for (const char* name : {"NUBRIC1", "NUBRIC2", "NUBRIC3", "NUBRIC4"}) {
    EXPECT_EQ(hotKeys.AtomReferences(name), 1) << name;
  }
}

TEST_F(HotKeySetTest, ReleaseAllUnregistersThenDeletesTheAtomKeyByKey) {
  Set({RegisterAll});
  log.calls.clear();
  Set({ReleaseAll});
  // The registration ends before its atom is deleted, so the id is not given up while a hot key
  // still uses it.
  EXPECT_EQ(log.Log(),
            "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
            "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155");
  ExpectEverythingGivenBack();
  EXPECT_EQ(hotKeys.IdOf(Button::VolumeDown), 0xC000) << "a release registers nothing anew";
}

TEST_F(HotKeySetTest, TheVolumeKeysAreReleasedAndRetakenUnderFreshAtoms) {
  Set({RegisterAll});
  log.calls.clear();

  Set({ReleaseVolumeKeys});
  EXPECT_EQ(log.Log(), "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153");
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF}));
  EXPECT_EQ(hotKeys.AtomReferences("NUBRIC1"), 0);
  EXPECT_EQ(hotKeys.AtomReferences("NUBRIC2"), 0);
  EXPECT_EQ(hotKeys.AtomReferences("NUBRIC3"), 1);
  log.calls.clear();

  Set({RegisterVolumeKeys});
  // The release dropped the last reference to both names, so the fake hands out the next numbers,
  // 49156 (0xC004) and 49157, instead of the old ones.
  EXPECT_EQ(log.Log(),
            "addatom NUBRIC1 49156, register 49156 174, addatom NUBRIC2 49157, register 49157 175");
  EXPECT_EQ(hotKeys.IdOf(Button::VolumeDown), 0xC004);
  EXPECT_EQ(hotKeys.IdOf(Button::VolumeUp), 0xC005);
  EXPECT_EQ(hotKeys.IdOf(Button::Mute), 0xC002);
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF, 0xAE, 0xAF}));
  for (const char* name : {"NUBRIC1", "NUBRIC2", "NUBRIC3", "NUBRIC4"}) {
    EXPECT_EQ(hotKeys.AtomReferences(name), 1) << name;
  }
}

// Closing while the remapping is OFF (ReleaseAll after ReleaseVolumeKeys) and other repeats of a
// release.
TEST_F(HotKeySetTest, EveryAtomTakenIsGivenBackExactlyOnce) {
  // The third run releases keys that are already released, and the last one starts with releases
  // before anything was registered; neither may delete an atom again.
  const std::vector<std::vector<HotKeySetOp>> runs = {
      {RegisterAll, ReleaseAll},
      {RegisterAll, ReleaseVolumeKeys, ReleaseAll},
      {RegisterAll, ReleaseVolumeKeys, ReleaseVolumeKeys, ReleaseAll, ReleaseAll},
      {RegisterAll, ReleaseVolumeKeys, RegisterVolumeKeys, ReleaseVolumeKeys, RegisterVolumeKeys,
       ReleaseAll},
      {ReleaseAll, ReleaseVolumeKeys, RegisterAll, ReleaseAll},
  };
  for (const auto& ops : runs) {
    // A fake and a set of its own for each run, so that leftovers of one sequence cannot hide or
    // cause a failure in the next.
    CallLog runLog;
    FakeHotKeys run(runLog);
    HotKeySet runSet(run);
    std::string trace;
    for (const HotKeySetOp op : ops) {
      runSet.SetHotKeys(op);
      trace += std::to_string(static_cast<int>(op)) + " ";
    }
    SCOPED_TRACE(trace);
    EXPECT_TRUE(run.atoms.empty()) << runLog.Log();
    EXPECT_TRUE(run.registrations.empty());
    EXPECT_EQ(run.deleteAtomOfUnknown, 0) << runLog.Log();
  }
}

TEST_F(HotKeySetTest, CloseWhileOffReleasesOnlyTheMuteAnd255Keys) {
  Set({RegisterAll, ReleaseVolumeKeys});
  log.calls.clear();
  Set({ReleaseAll});
  EXPECT_EQ(log.Log(), "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155");
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySetTest, AnAtomLeftByAnEarlierRunIsUsedAndKeptWhenReleased) {
  // The reference taken here stands for the earlier run's. The set adds its own, making 2, and
  // gives back just that one, so 1 remains and the atoms do not end up empty.
  const std::uint16_t left = hotKeys.AddAtom("NUBRIC3");
  Set({RegisterAll});
  EXPECT_EQ(hotKeys.IdOf(Button::Mute), left);
  EXPECT_EQ(hotKeys.AtomReferences("NUBRIC3"), 2);
  Set({ReleaseAll});
  EXPECT_EQ(hotKeys.AtomReferences("NUBRIC3"), 1);
  EXPECT_EQ(hotKeys.deleteAtomOfUnknown, 0);
}

TEST_F(HotKeySetTest, AKeyHeldByAnotherProgramLeavesTheOthersRegistered) {
  hotKeys.heldElsewhere.insert(0xAD);
  Set({RegisterAll});
  // The refusal of mute, third in order, does not stop the 255 key after it from being registered.
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAE, 0xAF, 0xFF}));
  EXPECT_EQ(hotKeys.IdOf(Button::Mute), 0xC002) << "stored all the same";
  EXPECT_EQ(log.Log({"register"}),
            "register 49152 174, register 49153 175, register 49154 173, "
            "register 49155 255");
  Set({ReleaseAll});
  // The atom of the refused key is given back as well, although its registration never came into
  // force.
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySetTest, RegisteringTheVolumeKeysTriesThemAgainAfterAFailure) {
  hotKeys.heldElsewhere.insert(0xAE);
  Set({RegisterAll});
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAF, 0xAD, 0xFF}));
  hotKeys.heldElsewhere.clear();

  // Still held by the set: the atoms are kept, only the registrations are tried again.
  log.calls.clear();
  Set({RegisterVolumeKeys});
  // No addatom appears, so the reference count stays at 1. Volume up is tried again too, although
  // it is already registered, and keeps its registration.
  EXPECT_EQ(log.Log(), "register 49152 174, register 49153 175");
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAE, 0xAF, 0xAD, 0xFF}));
  EXPECT_EQ(hotKeys.AtomReferences("NUBRIC1"), 1);

  // The usual path: released by a toggle, then taken afresh.
  hotKeys.heldElsewhere.insert(0xAE);
  Set({ReleaseVolumeKeys, RegisterVolumeKeys});
  // Volume down was refused under its fresh atom; volume up has a new id above that of 255 and so
  // comes last.
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF, 0xAF}));
  hotKeys.heldElsewhere.clear();
  Set({ReleaseVolumeKeys, RegisterVolumeKeys});
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF, 0xAE, 0xAF}));

  Set({ReleaseAll});
  ExpectEverythingGivenBack();
}

// What the set is to hold and could not register is missing, until a retry takes it; a button
// released on purpose is not missing.
TEST_F(HotKeySetTest, AButtonAnotherProgramHoldsIsMissingUntilARetryTakesIt) {
  Set({RegisterAll});
  EXPECT_FALSE(set.AnyMissing());
  log.calls.clear();
  set.RegisterMissing();
  EXPECT_EQ(log.Log(), "") << "nothing to try";
  Set({ReleaseAll});

  // The first round used up ids 49152 to 49155, so the next RegisterAll gets 49156 to 49159 in
  // button order.
  hotKeys.heldElsewhere = {0xAE, 0xFF};
  Set({RegisterAll});
  EXPECT_TRUE(set.AnyMissing());
  EXPECT_TRUE(set.Missing(Button::VolumeDown));
  EXPECT_FALSE(set.Missing(Button::VolumeUp));
  EXPECT_FALSE(set.Missing(Button::Mute));
  EXPECT_TRUE(set.Missing(Button::Key255));

  log.calls.clear();
  set.RegisterMissing();
  // A retry passes over volume up and mute, which are registered, and adds no atoms for the two it
  // does try.
  EXPECT_EQ(log.Log(), "register 49156 174, register 49159 255") << "the same atoms";
  EXPECT_TRUE(set.AnyMissing());

  hotKeys.heldElsewhere = {0xFF};
  set.RegisterMissing();
  EXPECT_FALSE(set.Missing(Button::VolumeDown));
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAE, 0xAF, 0xAD}));

  // Released by a toggle: not missing, and not taken by a retry.
  Set({ReleaseVolumeKeys});
  hotKeys.heldElsewhere.clear();
  // With nothing held elsewhere any longer, this takes the 255 key but leaves the volume keys
  // alone, since the set gave them up itself.
  set.RegisterMissing();
  EXPECT_FALSE(set.AnyMissing());
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF}));
  // One reference, after a refused RegisterAll and three retries: a retry must not add to the
  // count, or the release would leave some behind.
  EXPECT_EQ(hotKeys.AtomReferences("NUBRIC4"), 1);

  Set({RegisterVolumeKeys});
  EXPECT_FALSE(set.AnyMissing());
  Set({RegisterVolumeKeys});
  EXPECT_FALSE(set.AnyMissing()) << "a second registration refused leaves the first in force";
  Set({ReleaseAll});
  EXPECT_FALSE(set.AnyMissing());
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySetTest, WithoutAtomsTheIdentifierZeroIsStoredAndUsed) {
  // A full round with working atoms first, so that mute's stored id is 0xC002 and the 0 expected
  // below has to come from the second registration.
  Set({RegisterAll, ReleaseAll});
  ASSERT_EQ(hotKeys.IdOf(Button::Mute), 0xC002);
  hotKeys.atomsFail = true;
  log.calls.clear();
  Set({RegisterAll});
  EXPECT_EQ(hotKeys.IdOf(Button::VolumeDown), 0);
  EXPECT_EQ(hotKeys.IdOf(Button::Mute), 0);
  // A failed atom does not stop the registration: all four keys are still tried, sharing the id 0.
  EXPECT_EQ(log.Log({"register"}),
            "register 0 174, register 0 175, register 0 173, register 0 255");
}

}  // namespace
}  // namespace nubric
