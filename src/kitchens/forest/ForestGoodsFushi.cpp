/*
 * Sets up one ready dish as a source with a stand of its own, then adds a pulsing glow to that
 * stand.
 */
#include "kitchens/forest/ForestGoodsFushi.h"

#include "common/FrameSprite.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"

ForestGoodsFushi* ForestGoodsFushi::create(KitchenLayer* kitchen)
{
    auto* goods = new ForestGoodsFushi();
    if (!goods->init(kitchen)) {
        delete goods;
        return nullptr;
    }
    goods->autorelease();
    return goods;
}

bool ForestGoodsFushi::init(KitchenLayer* kitchen)
{
    const ForestSourceLook look{kGoods, PilePicture(kGoods), "", 2, engine::Vec2(60, 190), "GameScene2/GoodsTouch/t_fushi.png",
                                engine::Vec2(66, 455), "GameScene2/MovGoods/Move_13.png", 80, 15};
    if (!InitSource(kitchen, {look}, "GameScene2/BackGround/bg_fushi.png", engine::Vec2(82, 458)))
        return false;
    // Without a stand the glow is left out and init still succeeds.
    if (engine::Sprite* stand = GetStand()) {
        engine::Sprite* glow = FrameSprite::Create("GameScene2/MovGoods/Goods_13_l.png");
        glow->setPosition(66, 175);
        stand->addChild(glow, 3);
        // Fades down to 0 and up to 230 in 1.5 seconds each, so one pulse takes 3 seconds and
        // repeats as long as the glow lives.
        glow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeTo::create(1.5f, 0), engine::FadeTo::create(1.5f, 230))));
    }
    return true;
}
