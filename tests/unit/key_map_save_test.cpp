#include "keymap/key_map_save.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake/fake_files.h"
#include "keymap/user_key_map.h"

namespace nubric::keymap {
namespace {

const std::string kUserFolder = "C:\\Users\\aki\\AppData\\Roaming\\NUBRIC";
const std::string kUserFile = kUserFolder + "\\nubric.ini";
const std::string kUserUnsaved = kUserFile + ".new";
const std::string kProgramFile = "C:\\Program Files\\NUBRIC\\nubric.ini";
const std::string kProgramUnsaved = kProgramFile + ".new";

FakeFiles::File Bytes(std::string bytes) { return {.bytes = std::move(bytes)}; }

TEST(SaveKeyMap, AWholeNewFileBesideTheOldOneMovedOverIt) {
  const struct {
    const char* what;
    std::map<std::string, FakeFiles::File> files;
    std::set<std::string> missingFolders;
    std::string saved;  // the file written
    std::vector<std::string> writes;
  } cases[] = {
      {"the user's file",
       {{kUserFile, Bytes("[A]\r\n")}},
       {},
       kUserFile,
       {"write " + kUserUnsaved, "move " + kUserUnsaved + " " + kUserFile}},
      {"the file beside the program, when it is the one in force",
       {{kProgramFile, Bytes("[A]\r\n")}},
       {},
       kProgramFile,
       {"write " + kProgramUnsaved, "move " + kProgramUnsaved + " " + kProgramFile}},
      {"no file: the user's, in the user's folder",
       {},
       {},
       kUserFile,
       {"folder " + kUserFolder, "write " + kUserUnsaved,
        "move " + kUserUnsaved + " " + kUserFile}},
      {"no file and no folder of the user's: the folder is made first",
       {},
       {kUserFolder},
       kUserFile,
       {"folder " + kUserFolder, "write " + kUserUnsaved,
        "move " + kUserUnsaved + " " + kUserFile}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFiles files;
    files.byPath = c.files;
    files.missingFolders = c.missingFolders;
    const KeyMapFile read = FindKeyMapFile(files);
    EXPECT_EQ(SaveKeyMap(files, read, "[B]\r\nMute =\r\n"), SaveStatus::Saved);
    EXPECT_EQ(files.writes, c.writes);
    ASSERT_TRUE(files.byPath.contains(c.saved));
    EXPECT_EQ(files.byPath[c.saved].bytes, "[B]\r\nMute =\r\n");
    EXPECT_FALSE(files.byPath.contains(c.saved + ".new"));
    EXPECT_FALSE(files.missingFolders.contains(kUserFolder));
  }
}

TEST(SaveKeyMap, AKeyMapChangedSinceItWasReadIsNotOverwritten) {
  const struct {
    const char* what;
    std::map<std::string, FakeFiles::File> files;
    std::function<void(FakeFiles&)> meanwhile;
  } cases[] = {
      {"saved again",
       {{kUserFile, Bytes("[A]\r\n")}},
       [](FakeFiles& files) { files.byPath[kUserFile].bytes = "[A]\r\nMute = x\r\n"; }},
      {"deleted",
       {{kUserFile, Bytes("[A]\r\n")}},
       [](FakeFiles& files) { files.byPath.erase(kUserFile); }},
      {"made where there was none",
       {},
       [](FakeFiles& files) { files.byPath[kUserFile] = Bytes("[A]\r\n"); }},
      {"made in the user's folder, where it takes over from the one beside the program",
       {{kProgramFile, Bytes("[A]\r\n")}},
       [](FakeFiles& files) { files.byPath[kUserFile] = Bytes("[A]\r\n"); }},
      {"a folder in its place",
       {{kUserFile, Bytes("[A]\r\n")}},
       [](FakeFiles& files) {
         files.byPath[kUserFile] = {FileStatus::IsFolder, ""};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFiles files;
    files.byPath = c.files;
    const KeyMapFile read = FindKeyMapFile(files);
    c.meanwhile(files);
    const auto before = files.byPath;
    EXPECT_EQ(SaveKeyMap(files, read, "[B]\r\n"), SaveStatus::ChangedMeanwhile);
    EXPECT_TRUE(files.writes.empty());
    EXPECT_EQ(files.byPath.size(), before.size());
    for (const auto& [path, file] : before) EXPECT_EQ(files.byPath[path].bytes, file.bytes);
  }
}

TEST(SaveKeyMap, AFileKeptOpenForWritingWithTheSameBytesIsTheOneRead) {
  FakeFiles files;
  files.byPath[kUserFile] = Bytes("[A]\r\n");
  const KeyMapFile read = FindKeyMapFile(files);
  files.byPath[kUserFile].openForWriting = true;
  EXPECT_EQ(SaveKeyMap(files, read, "[B]\r\n"), SaveStatus::Saved);
  EXPECT_EQ(files.byPath[kUserFile].bytes, "[B]\r\n");
}

TEST(SaveKeyMap, AFailureLeavesTheOldFileAndNoPartOfTheNewOne) {
  const struct {
    const char* what;
    std::function<void(FakeFiles&)> fail;
    SaveStatus status;
  } cases[] = {
      {"the disk full while writing",
       [](FakeFiles& files) { files.failingWrites[kUserUnsaved] = WriteStatus::DiskFull; },
       SaveStatus::DiskFull},
      {"the move refused",
       [](FakeFiles& files) { files.failingMoves[kUserFile] = WriteStatus::AccessDenied; },
       SaveStatus::AccessDenied},
      {"another program holds the file",
       [](FakeFiles& files) { files.failingMoves[kUserFile] = WriteStatus::InUse; },
       SaveStatus::InUse},
      {"the file cannot be read again to compare",
       [](FakeFiles& files) { files.byPath[kUserFile].lockedReads = 1; }, SaveStatus::InUse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeFiles files;
    files.byPath[kUserFile] = Bytes("[A]\r\nMute = x\r\n");
    const KeyMapFile read = FindKeyMapFile(files);
    c.fail(files);
    EXPECT_EQ(SaveKeyMap(files, read, "[B]\r\n"), c.status);
    EXPECT_EQ(files.byPath[kUserFile].bytes, "[A]\r\nMute = x\r\n");
    EXPECT_FALSE(files.byPath.contains(kUserUnsaved));
  }
}

TEST(SaveKeyMap, NoFolderToSaveIn) {
  FakeFiles files;
  files.userDataFolder = "";
  EXPECT_EQ(SaveKeyMap(files, FindKeyMapFile(files), "[B]\r\n"), SaveStatus::NoFolder);
  EXPECT_TRUE(files.writes.empty());

  FakeFiles noAppData;
  noAppData.missingFolders = {"C:\\Users\\aki\\AppData\\Roaming", kUserFolder};
  EXPECT_EQ(SaveKeyMap(noAppData, FindKeyMapFile(noAppData), "[B]\r\n"), SaveStatus::NoFolder);
  EXPECT_FALSE(noAppData.byPath.contains(kUserFile));
}

}  // namespace
}  // namespace nubric::keymap
