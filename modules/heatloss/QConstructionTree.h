#pragma once

#include "HL_DataTypes.h"
#include "HL_Message.h"

#include <QIcon>
#include <QSharedPointer>
#include <QTreeWidget>

class QAction;
class QContextMenuEvent;

namespace QuorelMaterialDatabase
{
class CMaterialDatabase;
}

// The layered constructions of one kind (0 walls, 1 ground floors, 2 ceilings
// and coverings): one top-level item per construction, one child per layer.
// The tree edits its own copy of the constructions and emits treeChanged()
// after every change; the owner copies GetConstructions() back.
class QConstructionTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit QConstructionTree(QWidget* parent = nullptr);
    ~QConstructionTree() override;

    // Messages, the material database owning the layer picker, the ceiling
    // kinds (name -> outer coefficient, n), the constructions to edit, the
    // caption of the variant choice in the name dialog and the kind.
    void Initialize(const QSharedPointer<QuorelHeatLoss::CMessage>& messages,
                    const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& materials,
                    const QuorelHeatLoss::TCeilingKinds& ceilingKinds,
                    const QuorelHeatLoss::TConstructionSet& constructions, const QString& labelText, int kind);
    // Rebuilds the items from the constructions.
    void FillConstructionTree();
    // Empties the widget and the constructions.
    void ClearConstructions();

    const QuorelHeatLoss::TConstructionSet& GetConstructions() const { return constructions; }
    // Whether the constructions changed since the last call (treeChanged is
    // also emitted after a cancelled layer picker); clears the mark.
    bool TakeChange();
    int GetKind() const { return kind; }

    // The name proposed for a new construction of this tree.
    QString DefaultConstructionName() const;

    // A layer's row: its thickness, conductivity and material ("20 см, λ
    // 0.5 — Кирпич: Кирпич глиняный").
    static QString LayerItemText(const QuorelMaterialDatabase::CLayerData& layer);

signals:
    void treeChanged();

protected:
    // The menu offers what the item under the pointer allows (the current
    // item for the keyboard's menu key); that item becomes the current one.
    void contextMenuEvent(QContextMenuEvent* event) override;

public slots:
    void OnDblClickTree(QTreeWidgetItem* pItem, int nColumn);
    void OnClickTree(QTreeWidgetItem* pItem, int nColumn);
    void OnAddLayer();
    void OnModLayer();
    void OnDelLayer();
    void OnAddConstruction();
    void OnModConstruction();
    void OnDelConstruction();
    void OnHelpConstruction();

private:
    void CalculateConstruction(QuorelHeatLoss::CConstructionData& construction);
    // The name dialog; a name AcceptName refuses (oldName is the
    // construction's own, empty for a new one) keeps it open.
    bool EditConstructionDialog(const QString& oldName, QString& name, int& paramIdx, QString& typeName,
                                double& alpha, double& kn);
    // The item of that name, made when there is none (none for an empty
    // name or when several bear it).
    QTreeWidgetItem* AddConstructionItem(const QString& name);
    // A new construction item for the name, in the tree when one is given
    // (none for an empty name).
    QTreeWidgetItem* NewConstructionItem(const QString& name, QTreeWidget* tree);
    QTreeWidgetItem* AddLayerItem(const QuorelMaterialDatabase::CLayerData& layer, QTreeWidgetItem* parent);
    void ShowLayer(QTreeWidgetItem* item, const QuorelMaterialDatabase::CLayerData& layer);
    void ShowConstructionValues(const QuorelHeatLoss::CConstructionData& construction, QTreeWidgetItem* item);
    void RemoveContextActions();
    void AttachEmptyTreeActions();
    void SetHeaderWidths();
    // The construction named by the item's column 0; message 20 when absent.
    const QuorelHeatLoss::CConstructionData* FindConstruction(QTreeWidgetItem* item);
    // False, after message 12 (empty) or 35 (taken by another), for a name
    // the construction cannot bear.
    bool AcceptName(const QString& name, const QString& oldName);
    // Recalculates the construction and puts it in place of the one named
    // oldName (its own name when it is new or keeps its name).
    const QuorelHeatLoss::CConstructionData& StoreConstruction(QuorelHeatLoss::CConstructionData& construction,
                                                               const QString& oldName);
    // The layer of a layer item in the construction; message 26 when absent.
    QuorelMaterialDatabase::TLayerSet::iterator FindLayer(QTreeWidgetItem* item,
                                                          QuorelHeatLoss::CConstructionData& construction);
    double LambdaLimit() const;
    void ShowCritical(const QString& text);

    int kind = 0;
    QString labelText;
    QuorelHeatLoss::TCeilingKinds ceilingKinds;
    QuorelHeatLoss::TConstructionSet constructions;
    bool changed = false;
    QSharedPointer<QuorelHeatLoss::CMessage> messages;
    QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase> materials;

    QIcon m_constructionIcon;
    QIcon m_layerIcon;
    QAction* m_pSeparatorAction = nullptr;
    QAction* m_pHelpSeparatorAction = nullptr;
    QAction* m_pHelpAction = nullptr;
    QAction* m_pAddConstructionAction = nullptr;
    QAction* m_pDelConstructionAction = nullptr;
    QAction* m_pModConstructionAction = nullptr;
    QAction* m_pAddLayerAction = nullptr;
    QAction* m_pDelLayerAction = nullptr;
    QAction* m_pModLayerAction = nullptr;
};
