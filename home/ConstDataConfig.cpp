/*
 * Looks up constants by id in the shared table; the default serves only for a missing row, so a
 * row holding 0 or an empty text wins.
 */
#include "home/ConstDataConfig.h"

float ConstDataConfig::GetNumber(int id, float defaultValue) {
    const ConstData* row = nullptr;
    return Instance().TryGetConfigByID(id, row) ? row->numberValue : defaultValue;
}

std::string ConstDataConfig::GetString(int id, const std::string& defaultValue) {
    const ConstData* row = nullptr;
    return Instance().TryGetConfigByID(id, row) ? row->stringValue : defaultValue;
}

int ConstDataConfig::GetHeroRecruitNeedPieceCount() { return static_cast<int>(GetNumber(3, 0.0f)); }
