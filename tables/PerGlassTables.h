#pragma once
// The per-glass tables on the shared frame (PerGlassTable.h): refractive indices at the standard
// lines (type 6), the current waveband's data (7), relative partial dispersions (9), transmission
// data (10), temperature coefficients of the index (11) and the other catalogue properties (12).
// Their content comes from PerGlassContent.h.
#include <string>

#include "tables/PerGlassTable.h"

namespace orv {

class TableRefInd : public PerGlassTable {
    Q_OBJECT
public:
    static constexpr int kFormType = 6;
    explicit TableRefInd(QWidget* parent = nullptr);

protected:
    void Setup() override;
    void UpdateValues() override;
    void BlankValues() override;
};

class TableIndexData : public PerGlassTable {
    Q_OBJECT
public:
    static constexpr int kFormType = 7;
    explicit TableIndexData(QWidget* parent = nullptr);

protected:
    // The headings go in before the style.
    void LoadSteps() override;
    void Setup() override;
    void UpdateValues() override;
    void BlankValues() override;
};

class TablePartDisp : public PerGlassTable {
    Q_OBJECT
public:
    static constexpr int kFormType = 9;
    explicit TablePartDisp(QWidget* parent = nullptr);

protected:
    void Setup() override;
    void UpdateValues() override;
    void BlankValues() override;
};

class TableIntTrans : public PerGlassTable {
    Q_OBJECT
public:
    static constexpr int kFormType = 10;
    explicit TableIntTrans(QWidget* parent = nullptr);
    bool KeepsTransmission() const override { return true; }

protected:
    // At load the headings and the values go in as one block (no separate update).
    void LoadSteps() override;
    void Setup() override;
    void UpdateValues() override;
    void BlankValues() override;
};

// The temperature table's layout: its own, reached from outside only by tests (TestAccess).
struct TableTempParts {
    // The value block's size, the maker and kind it was built for, and how many times it was built.
    int LayoutRows = 6;
    int LayoutCols = 3;
    std::string LayoutSource;
    std::int32_t LayoutKind = 0;
    int LayoutBuilds = 0;
};

class TableTemp : public PerGlassTable, protected TableTempParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = TableTempParts;

public:
    static constexpr int kFormType = 11;
    explicit TableTemp(QWidget* parent = nullptr);

protected:
    void OnViewLoad() override;
    // Message 1 rebuilds the layout (when the maker or kind changed) before the values.
    void Refill() override;
    void Setup() override;
    void UpdateValues() override;
    void BlankValues() override;
};

class TableOther : public PerGlassTable {
    Q_OBJECT
public:
    static constexpr int kFormType = 12;
    explicit TableOther(QWidget* parent = nullptr);

protected:
    void Setup() override;
    void UpdateValues() override;
    void BlankValues() override;
};

}  // namespace orv
