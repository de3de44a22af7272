// The collection: lookup by name with first-match semantics, positions, release, texture errors.
#include <gtest/gtest.h>

#include "RecordingDevice.h"

namespace karvo {
namespace {

using test::SolidPicture;
using test::Stage;

// Items keep the order in which they were added. The pointers returned by AddBySize are compared
// again after a release, so the remaining items must stay at their addresses while their positions
// change.
TEST(ImageListCollectionTest, DuplicatesResolveToTheFirstAndPositionsFollowReleases) {
  Stage s;
  TImageListItem* a1 = s.List.AddBySize("A", 1, 1);
  TImageListItem* b = s.List.AddBySize("B", 1, 1);
  TImageListItem* a2 = s.List.AddBySize("A", 2, 2);
  TImageListItem* c = s.List.AddBySize("C", 1, 1);
  EXPECT_EQ(s.List.Find("A"), a1);
  EXPECT_EQ(s.List.IndexOf("A"), 0);
  EXPECT_EQ(s.List.IndexOf("C"), 3);
  EXPECT_EQ(s.List.Find("a"), nullptr);  // names are case-sensitive
  EXPECT_EQ(s.List.IndexOf("Z"), -1);

  s.List.Release("A");  // the first one goes; the duplicate is found from now on
  EXPECT_EQ(s.List.Find("A"), a2);
  EXPECT_EQ(s.List.Count(), 3);
  // B, the second A and C have each moved up one place, so a position stored before a release is
  // out of date after it.
  EXPECT_EQ(s.List.IndexOf("B"), 0);
  EXPECT_EQ(s.List.IndexOf("A"), 1);
  EXPECT_EQ(s.List.IndexOf("C"), 2);
  EXPECT_EQ(s.List.Item(0), b);
  EXPECT_EQ(s.List.Item(2), c);
  EXPECT_EQ(s.List.Item(3), nullptr);
  EXPECT_EQ(s.List.Item(-1), nullptr);

  s.List.Release("A");
  s.List.Release("A");  // none left: nothing happens
  s.List.Release("Missing");
  EXPECT_EQ(s.List.Find("A"), nullptr);
  // Only B and C are left, which is why the A added next lands at position 2.
  EXPECT_EQ(s.List.IndexOf("C"), 1);
  // A name added again after release is found at its new position.
  s.List.AddBySize("A", 1, 1);
  EXPECT_EQ(s.List.IndexOf("A"), 2);
}

// Guards against a lookup being remembered by the address of its text. The buffer stays in place
// while its characters and the list change, so an earlier hit or miss must not survive an edit, a
// release, an add or a clear.
TEST(ImageListCollectionTest, LookupsFromOneBufferFollowItsTextAndTheListsChanges) {
  Stage s;
  TImageListItem* a = s.List.AddBySize("Flower01", 1, 1);
  TImageListItem* b = s.List.AddBySize("Flower02", 1, 1);
  char name[16] = "Flower01";
  EXPECT_EQ(s.List.Find(name), a);
  EXPECT_EQ(s.List.Find(name), a);
  name[7] = '2';  // the same characters' address, another name
  EXPECT_EQ(s.List.Find(name), b);
  name[7] = '3';
  EXPECT_EQ(s.List.Find(name), nullptr);
  name[7] = '2';
  EXPECT_EQ(s.List.Find(name), b);
  s.List.Release("Flower02");
  EXPECT_EQ(s.List.Find(name), nullptr);
  // This name was looked up without success just before; that miss must not outlive the add.
  TImageListItem* b2 = s.List.AddBySize("Flower02", 2, 2);
  EXPECT_EQ(s.List.Find(name), b2);
  s.List.Clear();
  EXPECT_EQ(s.List.Find(name), nullptr);
  TImageListItem* b3 = s.List.AddBySize("Flower02", 3, 3);
  EXPECT_EQ(s.List.Find(name), b3);
  // A default string_view has a null data pointer and no length, so the lookup must cope without
  // reading it.
  EXPECT_EQ(s.List.Find(std::string_view{}), nullptr);
}

TEST(ImageListCollectionTest, DrawsThatFindNoPictureAreCountedOnceWithTheirNames) {
  Stage s;
  s.List.RecordMissedNames = true;
  TImageListItem* a = s.List.AddBySize("A", 4, 4);
  s.List.DrawByName("A", 0, 0, 0);
  s.List.Draw(a, 0, 0, 0);
  EXPECT_EQ(s.List.MissedDraws(), 0);

  s.List.DrawByName("Gone", 0, 0, 0);
  s.List.DrawImageSmooth("Gone", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
  s.List.DrawImageSmoothEx("Other", 0, 0, 0, 0, 0, 1, 1, 0xFFFFFFFF, false, false, 0);
  // A null item has no name to record, so this draw raises only the count. With Gone asked for
  // twice, four missed draws leave two names.
  s.List.DrawRect(nullptr, TRect{0, 0, 2, 2}, 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0, 0);
  EXPECT_EQ(s.List.MissedDraws(), 4);
  EXPECT_EQ(s.List.MissedNames(), (std::vector<std::string>{"Gone", "Other"}));
  s.List.Draw(a, 0, 0, -999);  // "no frame" is not a missing picture
  EXPECT_EQ(s.List.MissedDraws(), 4);

  s.List.ClearMissedDraws();
  EXPECT_EQ(s.List.MissedDraws(), 0);
  EXPECT_TRUE(s.List.MissedNames().empty());
}

TEST(ImageListCollectionTest, TexturesAreCreatedAndFreedWithTheirItems) {
  Stage s;
  s.List.Add("A", SolidPicture(3, 1));
  s.List.Add("B", SolidPicture(8, 8));
  EXPECT_EQ(s.Device.LiveTextures(), 2);
  EXPECT_EQ(s.List.Find("A")->TextureWidth, 3);
  // Only the texture grows to 2; the picture keeps its height of 1, so the two sizes are not
  // interchangeable.
  EXPECT_EQ(s.List.Find("A")->TextureHeight, 2);  // at least 2
  EXPECT_EQ(s.List.Find("A")->PictureHeight, 1);
  s.List.Release("A");
  EXPECT_EQ(s.Device.LiveTextures(), 1);
  s.List.Clear();
  EXPECT_EQ(s.Device.LiveTextures(), 0);
  EXPECT_EQ(s.List.Count(), 0);
}

TEST(ImageListCollectionTest, RefusedTextureNamesThePicture) {
  Stage s;
  s.Device.FailTextureCreation = true;
  // Caught by hand because the message is checked too. FAIL covers the case where Add returns
  // without an error.
  try {
    s.List.Add("MenuBG", SolidPicture(4, 4));
    FAIL() << "no error";
  } catch (const TextureError& e) {
    EXPECT_STREQ(e.what(), "Error creating texture MenuBG");
  }
  // A failed Add must not leave an item without a texture in the list.
  EXPECT_EQ(s.List.Find("MenuBG"), nullptr);
  // Pixels that do not match the stated size are refused the same way.
  s.Device.FailTextureCreation = false;
  TPicture broken = SolidPicture(4, 4);
  // Ten entries cannot hold 16 pixels. The device accepts textures again by now, so the refusal
  // comes from the mismatch itself.
  broken.Rgba.resize(10);
  EXPECT_THROW(s.List.Add("Broken", std::move(broken)), TextureError);
}

TEST(ImageListCollectionTest, PicturesAddedBeforeTheDeviceGetTexturesLater) {
  // Locals are destroyed in reverse order, so the device declared first outlives the screen and
  // the list that depend on it.
  test::RecordingDevice device;
  TOmegaScreen screen;
  TOmegaImageList list;
  list.OmegaScreen = &screen;
  TImageListItem* item = list.Add("Early", SolidPicture(4, 4));
  EXPECT_EQ(item->Texture, kNoTexture);
  screen.SetDevice(&device);
  // Uploads the pixels held since Add. Once the texture exists they are released, which the empty
  // Rgba below shows.
  list.BuildMissingTextures();
  EXPECT_NE(item->Texture, kNoTexture);
  EXPECT_TRUE(item->Picture.Rgba.empty());
  list.Clear();
}

}  // namespace
}  // namespace karvo
