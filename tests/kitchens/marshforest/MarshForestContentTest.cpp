// The marsh-forest kitchen's share of the package (map 7): the single
// pictures and hit boxes its code names, the two sheets in the kitchen
// layout, and hit boxes that one touch tries in turn kept apart.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/StringUtils.h"
#include "kitchens/KitchenContent.h"
#include "kitchens/marshforest/MarshForestPoints.h"
#include "support/PackageRoot.h"
#include "support/TestDriver.h"

using namespace marsh_layout;

namespace {

class MarshForestPackage : public testing::Test
{
protected:
    TestDriver game;
    PackageRoot root;
};

} // namespace

TEST_F(MarshForestPackage, PicturesTheKitchenNamesAreThere)
{
    std::vector<std::string> pictures = {
        "GameScene5/GoodsTouch/t_trash.png",
        "GameScene7/GoodsTouch/t_YcMake.png",
        "GameScene7/GoodsTouch/t_YcVessel.png",
        "GameScene7/GoodsTouch/t_FoodPile.png",
        "GameScene7/GoodsTouch/t_TableMaterial.png",
        "GameScene7/GoodsTouch/t_FoodLeft.png",
        "GameScene7/GoodsTouch/t_TreeFood.png",
        "GameScene7/GoodsTouch/t_TreePile.png",
        "GameScene7/GoodsTouch/t_GuoCom.png",
        "GameScene7/MovGoods/Zhiyao/zhiyao_bg.png",
        "GameScene7/MovGoods/Zhiyao/zhiyao_jiantou.png",
        "GameScene7/MovGoods/Zhiyao/zhiyao_ing.png",
        "GameScene7/MovGoods/Goods_4_Pile.png",
        "GameScene7/MovGoods/ComWork/dabao.png",
    };
    for (int i = 0; i < 3; ++i)
        pictures.push_back(engine::StringFormat("GameScene7/MovGoods/Zhiyao/cy_logo_%d.png", i));
    for (int goods : {6, 7, 8, 10, 11, 12, 13, 14, 15, 16})
        pictures.push_back(engine::StringFormat("GameScene7/MovGoods/Goods_%d_Pile.png", goods));
    for (int kind = 13; kind <= 15; ++kind)
        pictures.push_back(engine::StringFormat("GameScene7/MovGoods/ComWork/com_%d_mater.png", kind));
    for (const std::string& picture : pictures) {
        const engine::Size size = PictureSize(picture);
        EXPECT_GT(size.width, 0) << picture;
        EXPECT_GT(size.height, 0) << picture;
    }
}

TEST_F(MarshForestPackage, TheSheetsAreTheKitchenLayout)
{
    // Both stand centred on the screen, so their own coordinates are the
    // layout: the counter's products and the top sheet's hit boxes meet.
    for (const char* sheet : {"GameScene7/BackGround/tb_bg_0.png", "GameScene7/BackGround/bg_top.png"}) {
        const engine::Size size = PictureSize(sheet);
        EXPECT_FLOAT_EQ(size.width, 1280) << sheet;
        EXPECT_FLOAT_EQ(size.height, 720) << sheet;
    }
    // The selector's pointer turns about the disc's middle.
    const engine::Size disc = PictureSize("GameScene7/MovGoods/Zhiyao/zhiyao_bg.png");
    EXPECT_FLOAT_EQ(disc.width, 109);
    EXPECT_FLOAT_EQ(disc.height, 100);
}

TEST_F(MarshForestPackage, HitBoxesOfOneTouchDoNotOverlap)
{
    std::vector<PlacedBox> boxes = {
        {"GameScene5/GoodsTouch/t_trash.png", kTrashCan.x, kTrashCan.y},
        {"GameScene7/GoodsTouch/t_YcMake.png", kMaker.x, kMaker.y},
        {"GameScene7/GoodsTouch/t_GuoCom.png", kWorkTable.x, kWorkTable.y},
    };
    for (int i = 0; i < 3; ++i) {
        boxes.push_back({"GameScene7/GoodsTouch/t_YcVessel.png", kVessel[i].x, kVessel[i].y});
        boxes.push_back({"GameScene7/GoodsTouch/t_FoodPile.png", kMaterial[i].x, kMaterial[i].y});
        boxes.push_back({"GameScene7/GoodsTouch/t_TableMaterial.png", kProductPile[i].x, kProductPile[i].y});
        boxes.push_back({"GameScene7/GoodsTouch/t_FoodLeft.png", kLeftover[i].x, kLeftover[i].y});
    }
    for (const engine::Vec2& tree : kTree)
        boxes.push_back({"GameScene7/GoodsTouch/t_TreeFood.png", tree.x, tree.y});
    ExpectBoxesApart(boxes);

    // The grove's box lies over the trees: a touch on the trees that misses
    // each tree's own box still finds a fruit.
    const engine::Size grove = PictureSize("GameScene7/GoodsTouch/t_TreePile.png");
    const engine::Size tree = PictureSize("GameScene7/GoodsTouch/t_TreeFood.png");
    for (const engine::Vec2& t : kTree) {
        EXPECT_LE(std::abs(t.x - kGrove.x) + tree.width / 2, grove.width / 2) << t.x;
        EXPECT_LE(std::abs(t.y - kGrove.y) + tree.height / 2, grove.height / 2) << t.y;
    }
}
