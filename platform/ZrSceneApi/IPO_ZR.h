// The object interfaces of the scene. They declare the virtual operations a host calls on an
// object, in the platform's slot order: destructor, Run, OnMenuId, EvaluateData4Print,
// GetStatus, SetAlignByDrop.
#pragma once

class CZrExportViewData;

class IAPO_ZR {
public:
    virtual ~IAPO_ZR() = default;
};

class IPO_ZR : public IAPO_ZR {
public:
    ~IPO_ZR() override = default;
    virtual void Run() = 0;
    virtual bool OnMenuId(long id) = 0;
    virtual long EvaluateData4Print(CZrExportViewData& view, double m[4][4]) = 0;
    virtual long GetStatus(long s) = 0;
    virtual bool SetAlignByDrop(long mode, double m[4][4]) = 0;
};
