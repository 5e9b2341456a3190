#include "remap/hot_key_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/fake_platform.h"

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
    std::vector<std::uint32_t> keys;
    for (const auto& [id, registration] : fake.registrations) keys.push_back(registration.vk);
    return keys;
  }
  // No reference left and none given back twice: each atom taken met exactly one delete.
  void ExpectEverythingGivenBack() const {
    EXPECT_TRUE(fake.atoms.empty());
    EXPECT_TRUE(fake.registrations.empty());
    EXPECT_EQ(fake.deleteAtomOfUnknown, 0);
  }

  FakePlatform fake;
  HotKeySet set{fake, fake};
};

TEST_F(HotKeySetTest, RegisterAllRegistersTheFourBareKeysOnTheMainFormUnderTheirAtoms) {
  Set({RegisterAll});
  EXPECT_EQ(fake.Log(),
            "addatom NUBRIC1 49152, register 49152 0 174, "
            "addatom NUBRIC2 49153, register 49153 0 175, "
            "addatom NUBRIC3 49154, register 49154 0 173, "
            "addatom NUBRIC4 49155, register 49155 0 255");
  EXPECT_EQ(set.Id(Button::VolumeDown), 0xC000);
  EXPECT_EQ(set.Id(Button::VolumeUp), 0xC001);
  EXPECT_EQ(set.Id(Button::Mute), 0xC002);
  EXPECT_EQ(set.Id(Button::Key255), 0xC003);
  for (const auto& [id, registration] : fake.registrations) {
    EXPECT_EQ(registration.window, fake.Handle());
  }
  for (const char* name : {"NUBRIC1", "NUBRIC2", "NUBRIC3", "NUBRIC4"}) {
    EXPECT_EQ(fake.AtomReferences(name), 1) << name;
  }
}

TEST_F(HotKeySetTest, ReleaseAllUnregistersThenDeletesTheAtomKeyByKey) {
  Set({RegisterAll});
  fake.ClearLog();
  Set({ReleaseAll});
  EXPECT_EQ(fake.Log(),
            "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
            "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155");
  ExpectEverythingGivenBack();
  EXPECT_EQ(set.Id(Button::VolumeDown), 0xC000) << "a release leaves the identifier as it was";
}

TEST_F(HotKeySetTest, TheVolumeKeysAreReleasedAndRetakenUnderFreshAtoms) {
  Set({RegisterAll});
  fake.ClearLog();

  Set({ReleaseVolumeKeys});
  EXPECT_EQ(fake.Log(), "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153");
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF}));
  EXPECT_EQ(fake.AtomReferences("NUBRIC1"), 0);
  EXPECT_EQ(fake.AtomReferences("NUBRIC2"), 0);
  EXPECT_EQ(fake.AtomReferences("NUBRIC3"), 1);
  fake.ClearLog();

  Set({RegisterVolumeKeys});
  EXPECT_EQ(
      fake.Log(),
      "addatom NUBRIC1 49156, register 49156 0 174, addatom NUBRIC2 49157, register 49157 0 175");
  EXPECT_EQ(set.Id(Button::VolumeDown), 0xC004);
  EXPECT_EQ(set.Id(Button::VolumeUp), 0xC005);
  EXPECT_EQ(set.Id(Button::Mute), 0xC002);
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF, 0xAE, 0xAF}));
  for (const char* name : {"NUBRIC1", "NUBRIC2", "NUBRIC3", "NUBRIC4"}) {
    EXPECT_EQ(fake.AtomReferences(name), 1) << name;
  }
}

// Closing while the remapping is OFF (ReleaseAll after ReleaseVolumeKeys) and other repeats of a
// release.
TEST_F(HotKeySetTest, EveryAtomTakenIsGivenBackExactlyOnce) {
  const std::vector<std::vector<HotKeySetOp>> runs = {
      {RegisterAll, ReleaseAll},
      {RegisterAll, ReleaseVolumeKeys, ReleaseAll},
      {RegisterAll, ReleaseVolumeKeys, ReleaseVolumeKeys, ReleaseAll, ReleaseAll},
      {RegisterAll, ReleaseVolumeKeys, RegisterVolumeKeys, ReleaseVolumeKeys, RegisterVolumeKeys,
       ReleaseAll},
      {ReleaseAll, ReleaseVolumeKeys, RegisterAll, ReleaseAll},
  };
  for (const auto& ops : runs) {
    FakePlatform run;
    HotKeySet runSet(run, run);
    std::string trace;
    for (const HotKeySetOp op : ops) {
      runSet.SetHotKeys(op);
      trace += std::to_string(static_cast<int>(op)) + " ";
    }
    SCOPED_TRACE(trace);
    EXPECT_TRUE(run.atoms.empty()) << run.Log();
    EXPECT_TRUE(run.registrations.empty());
    EXPECT_EQ(run.deleteAtomOfUnknown, 0) << run.Log();
  }
}

TEST_F(HotKeySetTest, CloseWhileOffReleasesOnlyTheMuteAnd255Keys) {
  Set({RegisterAll, ReleaseVolumeKeys});
  fake.ClearLog();
  Set({ReleaseAll});
  EXPECT_EQ(fake.Log(), "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155");
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySetTest, OtherCodesChangeNothing) {
  const auto others = {0, 3, 10, 13, -1};
  for (int code : others) set.SetHotKeys(static_cast<HotKeySetOp>(code));
  EXPECT_EQ(fake.Log(), "");
  Set({RegisterAll});
  fake.ClearLog();
  for (int code : others) set.SetHotKeys(static_cast<HotKeySetOp>(code));
  EXPECT_EQ(fake.Log(), "");
  EXPECT_EQ(fake.registrations.size(), 4u);
  EXPECT_EQ(fake.atoms.size(), 4u);
}

TEST_F(HotKeySetTest, AnAtomLeftByAnEarlierRunIsUsedAndKeptWhenReleased) {
  const std::uint16_t left = fake.AddGlobalAtom("NUBRIC3");
  Set({RegisterAll});
  EXPECT_EQ(set.Id(Button::Mute), left);
  EXPECT_EQ(fake.AtomReferences("NUBRIC3"), 2);
  Set({ReleaseAll});
  EXPECT_EQ(fake.AtomReferences("NUBRIC3"), 1);
  EXPECT_EQ(fake.deleteAtomOfUnknown, 0);
}

TEST_F(HotKeySetTest, AKeyHeldByAnotherProgramLeavesTheOthersRegistered) {
  fake.hotKeysHeldElsewhere.insert(0xAD);
  Set({RegisterAll});
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAE, 0xAF, 0xFF}));
  EXPECT_EQ(set.Id(Button::Mute), 0xC002) << "stored all the same";
  EXPECT_EQ(fake.Log({"register"}),
            "register 49152 0 174, register 49153 0 175, register 49154 0 173, "
            "register 49155 0 255");
  Set({ReleaseAll});
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySetTest, RegisteringTheVolumeKeysTriesThemAgainAfterAFailure) {
  fake.hotKeysHeldElsewhere.insert(0xAE);
  Set({RegisterAll});
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAF, 0xAD, 0xFF}));
  fake.hotKeysHeldElsewhere.clear();

  // Still held by the set: the atoms are kept, only the registrations are tried again.
  fake.ClearLog();
  Set({RegisterVolumeKeys});
  EXPECT_EQ(fake.Log(), "register 49152 0 174, register 49153 0 175");
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAE, 0xAF, 0xAD, 0xFF}));
  EXPECT_EQ(fake.AtomReferences("NUBRIC1"), 1);

  // The usual path: released by a toggle, then taken afresh.
  fake.hotKeysHeldElsewhere.insert(0xAE);
  Set({ReleaseVolumeKeys, RegisterVolumeKeys});
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF, 0xAF}));
  fake.hotKeysHeldElsewhere.clear();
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
  fake.ClearLog();
  set.RegisterMissing();
  EXPECT_EQ(fake.Log(), "") << "nothing to try";
  Set({ReleaseAll});

  fake.hotKeysHeldElsewhere = {0xAE, 0xFF};
  Set({RegisterAll});
  EXPECT_TRUE(set.AnyMissing());
  EXPECT_TRUE(set.Missing(Button::VolumeDown));
  EXPECT_FALSE(set.Missing(Button::VolumeUp));
  EXPECT_FALSE(set.Missing(Button::Mute));
  EXPECT_TRUE(set.Missing(Button::Key255));

  fake.ClearLog();
  set.RegisterMissing();
  EXPECT_EQ(fake.Log(), "register 49156 0 174, register 49159 0 255") << "the same atoms";
  EXPECT_TRUE(set.AnyMissing());

  fake.hotKeysHeldElsewhere = {0xFF};
  set.RegisterMissing();
  EXPECT_FALSE(set.Missing(Button::VolumeDown));
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAE, 0xAF, 0xAD}));

  // Released by a toggle: not missing, and not taken by a retry.
  Set({ReleaseVolumeKeys});
  fake.hotKeysHeldElsewhere.clear();
  set.RegisterMissing();
  EXPECT_FALSE(set.AnyMissing());
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF}));
  EXPECT_EQ(fake.AtomReferences("NUBRIC4"), 1);

  Set({RegisterVolumeKeys});
  EXPECT_FALSE(set.AnyMissing());
  Set({RegisterVolumeKeys});
  EXPECT_FALSE(set.AnyMissing()) << "a second registration refused leaves the first in force";
  Set({ReleaseAll});
  EXPECT_FALSE(set.AnyMissing());
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySetTest, WithoutAtomsTheIdentifierZeroIsStoredAndUsed) {
  Set({RegisterAll, ReleaseAll});
  ASSERT_EQ(set.Id(Button::Mute), 0xC002);
  fake.atomsFail = true;
  fake.ClearLog();
  Set({RegisterAll});
  EXPECT_EQ(set.Id(Button::VolumeDown), 0);
  EXPECT_EQ(set.Id(Button::Mute), 0);
  EXPECT_EQ(fake.Log({"register"}),
            "register 0 0 174, register 0 0 175, register 0 0 173, register 0 0 255");
}

TEST_F(HotKeySetTest, RegisterKeyMapsTheShiftStateToModifierFlags) {
  const struct {
    std::uint8_t shift;
    std::string expected;
  } cases[] = {
      {kNoModifierKeys, "register 4660 0 65"},
      {kCtrlKey, "register 4660 2 65"},
      {kShiftKey, "register 4660 4 65"},
      {kAltKey, "register 4660 1 65"},
      {kCtrlKey | kShiftKey | kAltKey, "register 4660 7 65"},
  };
  for (const auto& c : cases) {
    FakePlatform run;
    HotKeySet runSet(run, run);
    runSet.RegisterKey(0x1234, 'A', c.shift);
    EXPECT_EQ(run.Log(), c.expected);
    EXPECT_EQ(run.registrations.at(0x1234).window, run.Handle());
  }
}

}  // namespace
}  // namespace nubric
