#pragma once
#include <map>
#include <memory>

#include "table/view/tlbView.h"
#include "table/widgets/InfoPanels.h"

// The objects a builder keeps: each made on first need and owned by the view.

template <class T>
T* keep(tlbView& view, T*& object) {
    if (!object) object = view.adopt(std::make_unique<T>());
    return object;
}

template <class T, class Key>
T* keep(tlbView& view, std::map<Key, T*>& kept, const Key& key) {
    return keep(view, kept[key]);
}

template <class T, class Key>
T* findKept(const std::map<Key, T*>& kept, const Key& key) {
    auto it = kept.find(key);
    return it == kept.end() ? nullptr : it->second;
}

// A panel of two texts and two numbers, given its figures and shown.
template <class Panel>
void showFigures(tlbView& view, Panel*& panel, const PanelFigures& figures) {
    keep(view, panel)->setInfo(figures.first, figures.second, figures.firstNumber, figures.secondNumber);
    panel->setVisible(true);
}
