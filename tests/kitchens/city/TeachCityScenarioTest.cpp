/*
 * Plays the city kitchen's tutorials from the level's start to their release, using taps, drags
 * and stepped time on a CityLevelDriver. The usual path is to start a level, compare the bubble's
 * place and text after each action, and then check that the tutorial is over. Between the right
 * actions some tests also try wrong ones, to show that a closed station changes neither the
 * kitchen nor the step. The last two tests start levels where no tutorial may begin. Steps depend
 * on those before them, so the actions in a test can't be reordered.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataReadGame.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/StringUtils.h"
#include "kitchens/CityGoodsCandies.h"
#include "kitchens/TeachLayer.h"
#include "kitchens/city/CityGoodsChocolate.h"
#include "kitchens/city/CityGoodsFashu.h"
#include "kitchens/city/CityGoodsJianGuo.h"
#include "kitchens/city/CityGoodsPanzi.h"
#include "kitchens/city/CityGoodsXiaoMai.h"
#include "kitchens/city/CityGoodsZuoLiao.h"
#include "kitchens/city/CityLevelDriver.h"
#include "kitchens/city/CityPoints.h"
#include "kitchens/city/GameLayerCity.h"
#include "kitchens/city/TeachCityLayer.h"
#include "level/GamePeople.h"
#include "level/GameStatus.h"
#include "level/SceneGame.h"
#include "support/ScriptedKitchen.h"

using namespace city_layout;

namespace {

// Where the bubble stands and which text (English) it shows.
void ExpectBubble(const TeachCityLayer* teach, const engine::Vec2& at, int textId, int textStep)
{
    // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
    ASSERT_NE(teach->GetInfoBg(), nullptr);
    EXPECT_TRUE(teach->GetInfoBg()->isVisible());
    EXPECT_TRUE(teach->GetInfoBg()->getPosition().equals(at))
        << teach->GetInfoBg()->getPositionX() << ", " << teach->GetInfoBg()->getPositionY();
    // Static, so the text file is read on the first call and shared by the later ones.
    static const auto texts = engine::PropertyList::readStringDictionary(TeachLayer::kTextFile);
    // The key is built from both numbers: text 20, step 3 looks up "en_Scene_6_Teach_ID_20_3". The
    // second number counts texts and differs from GetTeachStep.
    const auto text = texts.find(engine::StringFormat("en_Scene_6_Teach_ID_%d_%d", textId, textStep));
    ASSERT_NE(text, texts.end());
    EXPECT_EQ(teach->GetShownText(), text->second);
}

// A scripted tutorial has ended: done for good, the clock running.
void ExpectReleased(CityLevelDriver& city, int teachId)
{
    // An id of -1 means that no tutorial is running.
    EXPECT_EQ(city.Teach()->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(teachId));
    EXPECT_TRUE(city.Level()->GetGameStatus()->IsClockRunning());
    EXPECT_FALSE(city.Teach()->GetInfoBg()->isVisible());
}

// The first customer's patience runs down once the tutorial let it go.
void ExpectFirstCustomerWaitsLess(CityLevelDriver& city)
{
    // Call this after the release: a running clock alone does not prove that this customer's own
    // patience moves again.
    GamePeople* first = LevelFixture::Customer(city.Level(), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsWaiting());
    const int before = first->GetLeftPatience();
    // The check is for a drop and not for its size, so it does not depend on how fast patience
    // runs down.
    city.Game().StepSeconds(3.5f);
    EXPECT_LT(first->GetLeftPatience(), before);
}

// Starts the level and steps just past the show delay, so the first bubble is up on return. Gives
// null without stepping when the level did not start, which is why callers assert on the result.
SceneGame* StartTeachLevel(CityLevelDriver& city, int level)
{
    SceneGame* scene = city.StartPackageLevel(level, false);
    if (scene)
        city.Game().StepSeconds(TeachCityLayer::kShowDelay + 0.1f);
    return scene;
}

// Compares for equality, so wait for a step the tutorial rests on until the next action; one that
// is passed between two checks ends in a timeout and false.
bool WaitFor(CityLevelDriver& city, int step, float seconds = 15)
{
    TeachCityLayer* teach = city.Teach();
    return city.StepUntil([teach, step] { return teach->GetTeachStep() == step; }, seconds);
}

} // namespace

TEST(TeachCityScenario, FirstLevelWalksThePlateTheDoughAndTheFireToTheServedDish)
{
    CityLevelDriver city;
    // Started directly and not through StartTeachLevel, because the checks below need the time
    // before the bubble appears.
    ASSERT_NE(city.StartPackageLevel(1, false), nullptr);
    GameLayerCity* kitchen = city.City();
    TeachCityLayer* teach = city.Teach();
    ASSERT_EQ(teach->GetTeachId(), TeachCityLayer::kPlateTeach);
    // Here 0 goes with a stopped clock; the tests whose level plays on expect 2 and a running
    // clock.
    EXPECT_EQ(city.Level()->GetBoolSceneTeach(), 0);
    // Gates hold from the start, before the bubble comes.
    city.Game().StepSeconds(1);
    city.LayPlates();
    EXPECT_FALSE(kitchen->GetPanzi()->IsPresent(0));
    city.Game().StepSeconds(TeachCityLayer::kShowDelay);
    ExpectBubble(teach, {640, 400}, 20, 0);
    EXPECT_FALSE(city.Level()->GetGameStatus()->IsClockRunning());

    city.Game().Tap(kFloor);
    ExpectBubble(teach, {640, 400}, 20, 1);
    city.Game().Tap(kFloor);
    // Two taps lead to step 5 while the text shown is number 2, so steps and texts must be checked
    // separately.
    ASSERT_EQ(teach->GetTeachStep(), 5);
    ExpectBubble(teach, {840, 225}, 20, 2);
    // The condiments and the candy jar stay shut through a tutorial.
    city.Game().Tap(kCondiment[0]);
    city.Game().Tap(kCandyJar);
    EXPECT_FALSE(kitchen->IsMoveBusy());
    // Taking a candy would lower the stock, so an unchanged 10 shows that the tap on the jar was
    // refused.
    EXPECT_EQ(kitchen->GetCandies()->GetStock(), 10);

    city.LayPlates();
    EXPECT_TRUE(kitchen->GetPanzi()->IsPresent(0));
    ExpectBubble(teach, {847, 322}, 20, 3);
    city.Game().Tap(kFlour);
    ExpectBubble(teach, {844, 450}, 20, 4);
    city.Game().Tap(kWork);
    EXPECT_TRUE(kitchen->GetXiaoMai()->IsKneading());
    // The tap that starts the kneading also ends on step 8: the text stays.
    EXPECT_EQ(teach->GetTeachStep(), 9);
    ExpectBubble(teach, {640, 400}, 20, 5);
    city.Game().Tap(kFloor);
    ASSERT_EQ(teach->GetTeachStep(), 11);
    ExpectBubble(teach, {309, 260}, 20, 6);

    // Only the material the step names can be laid.
    CityGoodsFashu* magic = kitchen->GetFashu();
    // The wrong material comes first on purpose: an empty brew proves the gate, and the same spot
    // is accepted two lines later, once its step has come.
    city.Game().Tap(kMaterial[1]);
    EXPECT_TRUE(magic->GetBrew().IsEmpty());
    city.Game().Tap(kMaterial[0]);
    ExpectBubble(teach, {311, 354}, 20, 7);
    city.Game().Tap(kMaterial[1]);
    EXPECT_TRUE(magic->IsBrewing());
    ExpectBubble(teach, {518, 370}, 20, 8);
    ASSERT_TRUE(WaitFor(city, 14));
    ExpectBubble(teach, {844, 450}, 20, 9);
    CityGoodsXiaoMai* dough = kitchen->GetXiaoMai();
    // The drags below need both the dough and a fire charge, so the wait covers the two together.
    ASSERT_TRUE(city.StepUntil([magic, dough] {
        return dough->IsReady() && magic->ChargeCount(CityGoodsFashu::kFire) > 0;
    }, 10));

    // The first item goes onto plate 0 only.
    city.PutOnPlate(kWork, 1);
    // A main item of -1 means the plate is still empty; the step stays at 14 as well, so the
    // refused drag did not count as the lesson done.
    EXPECT_EQ(kitchen->GetPanzi()->GetMain(1), -1);
    EXPECT_EQ(teach->GetTeachStep(), 14);
    city.PutOnPlate(kWork, 0);
    ASSERT_EQ(teach->GetTeachStep(), 15);
    ExpectBubble(teach, {610, 410}, 20, 10);

    // The fire dropped on the customer is refused and flies back; over the
    // trash it is kept shut and free.
    GamePeople* customer = LevelFixture::Customer(city.Level(), 1);
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(customer->IsWaiting());
    city.Serve(kChargeSpot[0], customer);
    EXPECT_EQ(teach->GetTeachStep(), 15);
    EXPECT_EQ(magic->ChargeCount(CityGoodsFashu::kFire), 2);
    city.Game().TouchDown(kChargeSpot[0]);
    city.Game().TouchMove(kTrashCan);
    EXPECT_FALSE(kitchen->IsTrashLidOpen());
    city.Game().TouchUp(kTrashCan);
    // Lets the moving item come to rest first; the charge count and the money are final only then.
    ASSERT_TRUE(city.Settle());
    EXPECT_EQ(magic->ChargeCount(CityGoodsFashu::kFire), 2);
    EXPECT_EQ(city.Level()->GetGameStatus()->GetEarnedMoney(), 0);

    // Dough already lies on plate 0, so the fire completes it and the plate now reads as dish 2,
    // which the customer accepts.
    city.PutOnPlate(kChargeSpot[0], 0);
    ASSERT_EQ(teach->GetTeachStep(), 16);
    ExpectBubble(teach, {775, 360}, 20, 11);
    EXPECT_EQ(kitchen->GetPanzi()->GetDishId(0), 2);
    city.Serve(kPlate[0], customer);
    EXPECT_FALSE(customer->IsWaiting());
    ExpectReleased(city, TeachCityLayer::kPlateTeach);
    // The rest of the level's customers come.
    EXPECT_NE(city.fixture.WaitForCustomer(city.Level(), 2, 30), nullptr);
}

TEST(TeachCityScenario, IceTutorialEndsWithTheBrewAndLetsTheFirstCustomersPatienceRun)
{
    CityLevelDriver city;
    ASSERT_NE(StartTeachLevel(city, 2), nullptr);
    TeachCityLayer* teach = city.Teach();
    ASSERT_EQ(teach->GetTeachId(), TeachCityLayer::kIceTeach);
    ExpectBubble(teach, {640, 400}, 21, 0);
    city.Game().Tap(kFloor);
    ExpectBubble(teach, {311, 354}, 21, 1);
    CityGoodsFashu* magic = city.City()->GetFashu();
    // Material 2 is tried before its turn and must leave the brew empty; once material 1 is in,
    // the same tap is accepted.
    city.Game().Tap(kMaterial[2]);
    EXPECT_TRUE(magic->GetBrew().IsEmpty()) << "ember first";
    city.Game().Tap(kMaterial[1]);
    ExpectBubble(teach, {328, 456}, 21, 2);
    city.Game().Tap(kMaterial[2]);
    ExpectBubble(teach, {518, 370}, 21, 3);
    // Waits for the id and not for a step, because the brew ends this tutorial without another
    // tap.
    ASSERT_TRUE(city.StepUntil([teach] { return teach->GetTeachId() == -1; }, 10));
    ExpectReleased(city, TeachCityLayer::kIceTeach);
    ExpectFirstCustomerWaitsLess(city);
}

TEST(TeachCityScenario, ThunderTutorialBrewsSparkAndCrystal)
{
    CityLevelDriver city;
    ASSERT_NE(StartTeachLevel(city, 18), nullptr);
    TeachCityLayer* teach = city.Teach();
    ASSERT_EQ(teach->GetTeachId(), TeachCityLayer::kThunderTeach);
    ExpectBubble(teach, {640, 400}, 25, 0);
    city.Game().Tap(kFloor);
    ExpectBubble(teach, {309, 260}, 25, 1);
    // This recipe takes materials 0 and 2 and leaves out 1, unlike the fire (0 and 1) and the ice
    // (1 and 2).
    city.Game().Tap(kMaterial[0]);
    ExpectBubble(teach, {328, 456}, 25, 2);
    city.Game().Tap(kMaterial[2]);
    ExpectBubble(teach, {518, 370}, 25, 3);
    ASSERT_TRUE(city.StepUntil([teach] { return teach->GetTeachId() == -1; }, 10));
    ExpectReleased(city, TeachCityLayer::kThunderTeach);
    // It ends as the brew shows its result; the charges come a second later.
    CityGoodsFashu* magic = city.City()->GetFashu();
    // The extra 0.1 s is slack on the one second named above, so charges that come much later fail
    // the test.
    EXPECT_TRUE(city.StepUntil([magic] { return magic->ChargeCount(CityGoodsFashu::kThunder) == 2; }, 1.1f));
    ExpectFirstCustomerWaitsLess(city);
}

TEST(TeachCityScenario, CondimentTutorialIsOneBubbleClosedByATapFromSixSeconds)
{
    CityLevelDriver city;
    ASSERT_NE(StartTeachLevel(city, 3), nullptr);
    TeachCityLayer* teach = city.Teach();
    ASSERT_EQ(teach->GetTeachId(), TeachCityLayer::kCondimentTeach);
    EXPECT_EQ(city.Level()->GetBoolSceneTeach(), 2);
    EXPECT_TRUE(city.Level()->GetGameStatus()->IsClockRunning()) << "the level plays on";
    ExpectBubble(teach, {758, 231}, 22, 0);
    // Before 6 s a tap closes nothing and no station answers.
    city.Game().Tap(kPlatePile);
    EXPECT_EQ(teach->GetTeachId(), TeachCityLayer::kCondimentTeach);
    EXPECT_FALSE(city.City()->GetPanzi()->IsPresent(0));
    // StartTeachLevel has already used kShowDelay + 0.1 s, so stepping the difference ends at
    // kLateListen + 0.1 s, just after taps begin to count.
    city.Game().StepSeconds(TeachCityLayer::kLateListen - TeachCityLayer::kShowDelay);
    city.Game().Tap(kFloor);
    EXPECT_EQ(teach->GetTeachId(), -1);
    EXPECT_FALSE(TeachLayer::IsTeachPending(TeachCityLayer::kCondimentTeach));
    city.LayPlates();
    EXPECT_TRUE(city.City()->GetPanzi()->IsPresent(0));
}

TEST(TeachCityScenario, RoasterTutorialKeepsTheRipeAppleUnburntUntilItEnds)
{
    CityLevelDriver city;
    ASSERT_NE(StartTeachLevel(city, 5), nullptr);
    GameLayerCity* kitchen = city.City();
    TeachCityLayer* teach = city.Teach();
    ASSERT_EQ(teach->GetTeachId(), TeachCityLayer::kRoasterTeach);
    city.Game().Tap(kFloor);
    ExpectBubble(teach, {840, 225}, 23, 1);
    city.LayPlates();
    ExpectBubble(teach, {588, 219}, 23, 2);
    city.Game().Tap(kRoasterPile);
    ExpectBubble(teach, {680, 324}, 23, 3);
    CityGoodsJianGuo* roaster = kitchen->GetJianGuo();
    ASSERT_TRUE(WaitFor(city, 305));
    ExpectBubble(teach, {680, 324}, 23, 4);
    // Ripe and left there well past its burning time, it stays ripe.
    DataReadGame data;
    // The burning time is read from the goods data, so the wait below follows that table if it is
    // retuned; the added 4 s take it clearly past the limit.
    data.ReadGoodsLevelData(6);
    city.Game().StepSeconds(float(data.CurGoods(CityGoodsJianGuo::kGoods).BadTime) + 4);
    EXPECT_EQ(roaster->GetSlotState(0), CityGoodsJianGuo::kRipe);
    city.PutOnPlate(kRoasterSlot[0], 0);
    EXPECT_EQ(kitchen->GetPanzi()->GetMain(0), GameLayerCity::kGoodsRoast);
    ExpectBubble(teach, {640, 400}, 23, 5);
    city.Game().Tap(kFloor);
    ExpectReleased(city, TeachCityLayer::kRoasterTeach);
    ExpectFirstCustomerWaitsLess(city);

    // Afterwards apples burn again.
    city.Game().Tap(kRoasterPile);
    // The drag onto the plate freed slot 0, so the new apple is looked for there again.
    ASSERT_TRUE(city.StepUntil([roaster] { return roaster->GetSlotState(0) == CityGoodsJianGuo::kBurnt; }, 30));
}

TEST(TeachCityScenario, ChocolateTutorialIgnoresTapsAndEndsWithTheFirstChocolate)
{
    CityLevelDriver city;
    ASSERT_NE(city.StartPackageLevel(10, false), nullptr);
    TeachCityLayer* teach = city.Teach();
    ASSERT_EQ(teach->GetTeachId(), TeachCityLayer::kChocolateTeach);
    CityGoodsChocolate* supply = city.City()->GetChocolate();
    EXPECT_EQ(supply->GetCounter(), 10);
    // The first chocolate is asked for at the first tick.
    city.Game().StepSeconds(CityGoodsChocolate::kFirstTick + 0.05f);
    EXPECT_EQ(supply->GetStock(), 1);
    ExpectBubble(teach, {840, 225}, 24, 0);
    city.Game().Tap(kFloor);
    EXPECT_EQ(teach->GetTeachStep(), 400) << "taps change nothing";
    city.LayPlates();
    ExpectBubble(teach, {978, 345}, 24, 1);
    ASSERT_TRUE(city.WaitChocolate(3));
    // While the chocolate is held the bubble moves to (370, 360), and it returns to (978, 345)
    // after the release over the floor. The text stays at number 1 throughout, so the place
    // follows the drag and not the lesson's progress.
    city.Game().TouchDown(kChocolate);
    city.Game().TouchMove(kFloor);
    ExpectBubble(teach, {370, 360}, 24, 1);
    city.Game().TouchUp(kFloor);
    ASSERT_TRUE(city.Settle());
    ExpectBubble(teach, {978, 345}, 24, 1);

    GamePeople* customer = LevelFixture::Customer(city.Level(), 1);
    ASSERT_NE(customer, nullptr);
    city.Serve(kChocolate, customer);
    EXPECT_FALSE(customer->IsWaiting());
    ExpectReleased(city, TeachCityLayer::kChocolateTeach);
}

TEST(TeachCityScenario, ATutorialWaitsWhileItsStationsAreClosed)
{
    CityLevelDriver city;
    // Thunder charges open only later: tutorial 25 would wait for ever.
    city.SetGoods(6, "ClearLevel", 30);
    ASSERT_NE(city.StartPackageLevel(18), nullptr);
    EXPECT_EQ(city.Teach()->GetTeachId(), -1);
    EXPECT_TRUE(TeachLayer::IsTeachPending(TeachCityLayer::kThunderTeach));
    EXPECT_EQ(city.Level()->GetBoolSceneTeach(), 2);
    EXPECT_TRUE(city.Level()->GetGameStatus()->IsClockRunning());
}

TEST(TeachCityScenario, ADoneTutorialDoesNotComeBack)
{
    CityLevelDriver city;
    // The flag is cleared before the level starts, since the tutorial is chosen by then; with it
    // cleared, level 1 runs its clock and lays plates at once.
    TeachLayer::SetTeachPending(TeachCityLayer::kPlateTeach, false);
    ASSERT_NE(city.StartPackageLevel(1), nullptr);
    EXPECT_EQ(city.Teach()->GetTeachId(), -1);
    EXPECT_TRUE(city.Level()->GetGameStatus()->IsClockRunning());
    city.LayPlates();
    EXPECT_TRUE(city.City()->GetPanzi()->IsPresent(0));
    EXPECT_FALSE(city.City()->GetPanzi()->IsOnePlate());
}
