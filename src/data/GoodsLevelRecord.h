#pragma once

#include <string>

// One station ("goods") at one upgrade level, as its kitchen file lists it.
struct GoodsLevelRecord
{
    int Level = 0;          // picture variant at this level
    int UpMoney = 0;
    int UpDiamond = 0;
    int InitLevel = 0;      // only in the level-0 record
    int ClearLevel = 0;     // only in the level-0 record
    int UpExperice = 0;
    int GamePrice = 0;
    int GameRubbish = 0;
    int MakeTime = 0;
    int BadTime = 0;
    int Num = 0;
    int Sell = 0;
    int Skill = 0;

    static constexpr int kFieldCount = 13;

    // Header name of field i (0 to 12, in the order above); "" outside.
    static const char* FieldName(int index);
    // Index of the field a header names exactly, or -1.
    static int FieldIndex(const std::string& name);

    // Field by index; an index outside 0 to 12 reads 0 and writes nowhere.
    int Field(int index) const;
    void SetField(int index, int value);

    bool operator==(const GoodsLevelRecord& o) const;
    bool operator!=(const GoodsLevelRecord& o) const { return !(*this == o); }
};

namespace goods_record_detail {

inline constexpr const char* kNames[GoodsLevelRecord::kFieldCount] = {
    "Level", "UpMoney", "UpDiamond", "InitLevel", "ClearLevel", "UpExperice", "GamePrice",
    "GameRubbish", "MakeTime", "BadTime", "Num", "Sell", "Skill",
};

inline constexpr int GoodsLevelRecord::* kFields[GoodsLevelRecord::kFieldCount] = {
    &GoodsLevelRecord::Level, &GoodsLevelRecord::UpMoney, &GoodsLevelRecord::UpDiamond,
    &GoodsLevelRecord::InitLevel, &GoodsLevelRecord::ClearLevel, &GoodsLevelRecord::UpExperice,
    &GoodsLevelRecord::GamePrice, &GoodsLevelRecord::GameRubbish, &GoodsLevelRecord::MakeTime,
    &GoodsLevelRecord::BadTime, &GoodsLevelRecord::Num, &GoodsLevelRecord::Sell,
    &GoodsLevelRecord::Skill,
};

} // namespace goods_record_detail

inline const char* GoodsLevelRecord::FieldName(int index)
{
    if (index < 0 || index >= kFieldCount)
        return "";
    return goods_record_detail::kNames[index];
}

inline int GoodsLevelRecord::FieldIndex(const std::string& name)
{
    for (int i = 0; i < kFieldCount; ++i)
        if (name == goods_record_detail::kNames[i])
            return i;
    return -1;
}

inline int GoodsLevelRecord::Field(int index) const
{
    if (index < 0 || index >= kFieldCount)
        return 0;
    return this->*goods_record_detail::kFields[index];
}

inline void GoodsLevelRecord::SetField(int index, int value)
{
    if (index >= 0 && index < kFieldCount)
        this->*goods_record_detail::kFields[index] = value;
}

inline bool GoodsLevelRecord::operator==(const GoodsLevelRecord& o) const
{
    for (int i = 0; i < kFieldCount; ++i)
        if (Field(i) != o.Field(i))
            return false;
    return true;
}
