#include "remap/hot_key_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/main_unit.h"
#include "fake/fake_seam.h"

namespace nubric {
namespace {

class HotKeySet : public ::testing::Test {
 protected:
  HotKeySet() { ResetMainUnit(); }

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

  FakeSeam fake;
  ScopedOs os{fake};
};

TEST_F(HotKeySet, Code1RegistersTheFourBareKeysOnForm1UnderTheirAtoms) {
  SetHotKeys(1);
  EXPECT_EQ(fake.Log(),
            "addatom NUBRIC1 49152, register 49152 0 174, "
            "addatom NUBRIC2 49153, register 49153 0 175, "
            "addatom NUBRIC3 49154, register 49154 0 173, "
            "addatom NUBRIC4 49155, register 49155 0 255");
  EXPECT_EQ(HotKeyId1, 0xC000);
  EXPECT_EQ(HotKeyId2, 0xC001);
  EXPECT_EQ(HotKeyId3, 0xC002);
  EXPECT_EQ(HotKeyId4, 0xC003);
  for (const auto& [id, registration] : fake.registrations) {
    EXPECT_EQ(registration.window, fake.FormHandle(FormId::Form1));
  }
  for (const char* name : {"NUBRIC1", "NUBRIC2", "NUBRIC3", "NUBRIC4"}) {
    EXPECT_EQ(fake.AtomReferences(name), 1) << name;
  }
}

TEST_F(HotKeySet, Code2UnregistersThenDeletesTheAtomKeyByKey) {
  SetHotKeys(1);
  fake.ClearLog();
  SetHotKeys(2);
  EXPECT_EQ(fake.Log(),
            "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
            "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155");
  ExpectEverythingGivenBack();
  EXPECT_EQ(HotKeyId1, 0xC000) << "a release leaves the identifier as it was";
}

TEST_F(HotKeySet, Codes12And11ReleaseAndRetakeTheVolumeKeysUnderFreshAtoms) {
  SetHotKeys(1);
  fake.ClearLog();

  SetHotKeys(12);
  EXPECT_EQ(fake.Log(), "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153");
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF}));
  EXPECT_EQ(fake.AtomReferences("NUBRIC1"), 0);
  EXPECT_EQ(fake.AtomReferences("NUBRIC2"), 0);
  EXPECT_EQ(fake.AtomReferences("NUBRIC3"), 1);
  fake.ClearLog();

  SetHotKeys(11);
  EXPECT_EQ(
      fake.Log(),
      "addatom NUBRIC1 49156, register 49156 0 174, addatom NUBRIC2 49157, register 49157 0 175");
  EXPECT_EQ(HotKeyId1, 0xC004);
  EXPECT_EQ(HotKeyId2, 0xC005);
  EXPECT_EQ(HotKeyId3, 0xC002);
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF, 0xAE, 0xAF}));
  for (const char* name : {"NUBRIC1", "NUBRIC2", "NUBRIC3", "NUBRIC4"}) {
    EXPECT_EQ(fake.AtomReferences(name), 1) << name;
  }
}

// Closing while the remapping is OFF (code 2 after code 12) and other repeats of a release.
TEST_F(HotKeySet, EveryAtomTakenIsGivenBackExactlyOnce) {
  const std::vector<std::vector<int>> runs = {
      {1, 2}, {1, 12, 2}, {1, 12, 12, 2, 2}, {1, 12, 11, 12, 11, 2}, {2, 12, 1, 2},
  };
  for (const auto& codes : runs) {
    ResetMainUnit();
    FakeSeam run;
    ScopedOs scoped(run);
    std::string trace;
    for (int code : codes) {
      SetHotKeys(code);
      trace += std::to_string(code) + " ";
    }
    SCOPED_TRACE(trace);
    EXPECT_TRUE(run.atoms.empty()) << run.Log();
    EXPECT_TRUE(run.registrations.empty());
    EXPECT_EQ(run.deleteAtomOfUnknown, 0) << run.Log();
  }
}

TEST_F(HotKeySet, CloseWhileOffReleasesOnlyTheMuteAnd255Keys) {
  SetHotKeys(1);
  SetHotKeys(12);
  fake.ClearLog();
  SetHotKeys(2);
  EXPECT_EQ(fake.Log(), "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155");
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySet, OtherCodesChangeNothing) {
  for (int code : {0, 3, 10, 13, -1}) SetHotKeys(code);
  EXPECT_EQ(fake.Log(), "");
  SetHotKeys(1);
  fake.ClearLog();
  for (int code : {0, 3, 10, 13, -1}) SetHotKeys(code);
  EXPECT_EQ(fake.Log(), "");
  EXPECT_EQ(fake.registrations.size(), 4u);
  EXPECT_EQ(fake.atoms.size(), 4u);
}

TEST_F(HotKeySet, AnAtomLeftByAnEarlierRunIsUsedAndKeptWhenReleased) {
  const std::uint16_t left = fake.GlobalAddAtomA("NUBRIC3");
  SetHotKeys(1);
  EXPECT_EQ(HotKeyId3, left);
  EXPECT_EQ(fake.AtomReferences("NUBRIC3"), 2);
  SetHotKeys(2);
  EXPECT_EQ(fake.AtomReferences("NUBRIC3"), 1);
  EXPECT_EQ(fake.deleteAtomOfUnknown, 0);
}

TEST_F(HotKeySet, AKeyHeldByAnotherProgramLeavesTheOthersRegistered) {
  fake.hotKeysHeldElsewhere.insert(0xAD);
  SetHotKeys(1);
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAE, 0xAF, 0xFF}));
  EXPECT_EQ(HotKeyId3, 0xC002) << "stored all the same";
  EXPECT_EQ(fake.Log({"register"}),
            "register 49152 0 174, register 49153 0 175, register 49154 0 173, "
            "register 49155 0 255");
  SetHotKeys(2);
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySet, Code11TriesTheVolumeKeysAgainAfterAFailure) {
  fake.hotKeysHeldElsewhere.insert(0xAE);
  SetHotKeys(1);
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAF, 0xAD, 0xFF}));
  fake.hotKeysHeldElsewhere.clear();

  // Still held by the set: the atoms are kept, only the registrations are tried again.
  fake.ClearLog();
  SetHotKeys(11);
  EXPECT_EQ(fake.Log(), "register 49152 0 174, register 49153 0 175");
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAE, 0xAF, 0xAD, 0xFF}));
  EXPECT_EQ(fake.AtomReferences("NUBRIC1"), 1);

  // The usual path: released by a toggle, then taken afresh.
  fake.hotKeysHeldElsewhere.insert(0xAE);
  SetHotKeys(12);
  SetHotKeys(11);
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF, 0xAF}));
  fake.hotKeysHeldElsewhere.clear();
  SetHotKeys(12);
  SetHotKeys(11);
  EXPECT_EQ(RegisteredKeys(), (std::vector<std::uint32_t>{0xAD, 0xFF, 0xAE, 0xAF}));

  SetHotKeys(2);
  ExpectEverythingGivenBack();
}

TEST_F(HotKeySet, WithoutAtomsTheIdentifierZeroIsStoredAndUsed) {
  fake.atomsFail = true;
  HotKeyId3 = 7;
  SetHotKeys(1);
  EXPECT_EQ(HotKeyId1, 0);
  EXPECT_EQ(HotKeyId3, 0);
  EXPECT_EQ(fake.Log({"register"}),
            "register 0 0 174, register 0 0 175, register 0 0 173, register 0 0 255");
}

TEST_F(HotKeySet, RegisterKeyMapsTheShiftStateToModifierFlags) {
  const struct {
    TShiftState shift;
    std::string expected;
  } cases[] = {
      {0, "register 4660 0 65"},
      {ssCtrl, "register 4660 2 65"},
      {ssShift, "register 4660 4 65"},
      {ssAlt, "register 4660 1 65"},
      {ssCtrl | ssShift | ssAlt, "register 4660 7 65"},
  };
  for (const auto& c : cases) {
    FakeSeam run;
    ScopedOs scoped(run);
    RegisterKey(0x1234, 'A', c.shift);
    EXPECT_EQ(run.Log(), c.expected);
    EXPECT_EQ(run.registrations.at(0x1234).window, run.FormHandle(FormId::Form1));
  }
}

}  // namespace
}  // namespace nubric
