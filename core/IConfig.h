#pragma once
// A content-table row: one integer id.

class IConfig {
public:
    virtual ~IConfig() = default;
    virtual int ID() const = 0;
};
