#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// A sprite sheet is two package files with one base name: the picture
// "<base>.yps" (a PNG whose every byte is XOR-ed with kYpsXorKey) and the
// frame list "<base>.plist". Every sheet load and release of the game goes
// through here, and so do the lists of sheets each screen needs.
class SpriteSheet
{
public:
    // tools/gen_loading_assets.py reads this line to scramble the packaged pictures.
    static constexpr uint8_t kYpsXorKey = 0xA7;

    using SheetList = std::vector<std::string>;
    // The sheet's picture as the loader delivered it: null when it failed.
    using Completion = std::function<void(engine::Texture2D* texture)>;

    static const SheetList HomeSheetList;
    static const SheetList StartSheetList;
    static const SheetList LevelSheetList;
    static const SheetList WardrobeSheetList;
    // Area 0 (maps 1 to 5) or 1 (maps 6 and 7); empty for any other value.
    static const SheetList& AreaSheetList(int area);
    // Maps 1 to 6; empty for any other value (map 7 has none).
    static const SheetList& MapSheetList(int map);

    // Lets the image loader read ".yps" pictures; installing again changes nothing.
    static void InstallDecodeHook();
    // The decode hook: un-scrambles bytes of a path ending in ".yps", keeps any other.
    static bool DecodeYps(const std::string& path, std::vector<uint8_t>& bytes);

    static std::string ImageFile(const std::string& base) { return base + ".yps"; }
    static std::string FrameFile(const std::string& base) { return base + ".plist"; }

    // Asks for the picture in the background; on completion its frames are
    // added with the delivered texture, then done runs. Exactly one completion
    // per request, also for a missing picture.
    static void Load(const std::string& base, const Completion& done);
    // Load for every sheet of the list on behalf of a screen whose life token
    // is owner: completions arriving after the screen is gone reach nothing.
    static void LoadList(const SheetList& list, const std::weak_ptr<char>& owner, const Completion& done);
    static void Release(const std::string& base);
    static void ReleaseList(const SheetList& list);
    // Lets every picture that nothing shows any more leave the texture cache:
    // the released sheets and the left screen's own pictures, once it is gone.
    // Loaded sheets stay, held by their frames.
    static void TrimUnusedPictures();
    // Picture and frames are both in the caches.
    static bool IsLoaded(const std::string& base);

    // The stored home-map area "Game_Select_Scene_ID": 1 stays 1, anything
    // else is read as 0, so a damaged value still names a real list.
    static int SavedArea();
    static constexpr const char* kAreaKey = "Game_Select_Scene_ID";
};
