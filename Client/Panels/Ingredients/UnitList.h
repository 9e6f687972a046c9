#pragma once

#include <CatalogueList.h>

#include <QStringList>

// The units of measure with their measure type and system: the task pane shows all units or
// those of one system. Only custom units are added, changed or deleted, and only while the
// custom units are shown; the unit dialog gives a name, plural, abbreviation and two flags.
class UnitList : public Panels::CatalogueList
{
    Q_OBJECT

public:
    // The systems as the list shows them: all units, or a twMeasureSystemType.
    enum System { AllSystems = -1, Custom = 0, Metric = 1, Imperial = 2, US = 3 };

    explicit UnitList(QWidget* parent = nullptr);

    // Shows all units (-1) or those of one system; a system shown already changes nothing
    // when `onlyWhenChanged`.
    void ShowMeasureSystem(int system, bool onlyWhenChanged);
    // The title, with the system's name for systems 0 to 3.
    void SetCaption(int system);
    int shownSystem() const { return m_system; }

protected:
    void createContent() override;
    std::vector<Panels::ListTaskBar> taskBars() override;
    void loadSettings() override;
    void saveSettings() override;
    QString rowFilter() const override;
    void listRefilled() override;
    void layOutList() override;
    bool addOffered() const override { return m_system == Custom; }
    bool mayAdd() override;
    bool mayChange(TW3Lib::ReferenceRecord& item) override;
    void editRefused() override;
    std::unique_ptr<TW3Lib::ReferenceRecord> askNew() override;
    bool askChange(TW3Lib::ReferenceRecord& item) override;

private:
    void refuse();

    QStringList m_typeNames;   // by twMeasureType 0 to 3
    QStringList m_systemNames; // by twMeasureSystemType 0 to 3
    int m_system = Custom;
};
