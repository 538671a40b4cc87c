/*
 * Moves the vent design between its committed, working and cancel copies. Tables of pointers line
 * up the same member of each copy, and copying, keeping, checking and resetting all walk these
 * rows. An edit loads the working copy from the committed one, may save it for Cancel, and ends by
 * writing it back or by returning the saved values. A member held in all three copies needs a
 * table row, or none of these operations will reach it.
 */
#include "model/VentParaChangeAndCal.h"

#include "model/EnclosureDesign.h"
#include "model/VentDesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace orvanta {

namespace {

// The enumerators index a Row, so their order must match the columns of the tables below.
enum Copy { Committed, Working, Cancel };

template <class T> using Row = std::array<T*, 3>;

// The 29 members that exist in all three copies, in the order they are copied.
constexpr Row<std::int32_t> kChoices[] = {
    {&VentTypeTab1, &VentTypeTab, &VentTypeTab10Bak},
    {&VentForm1, &VentForm10, &VentForm10Bak},
    {&CircVentNum1, &CircVentNum, &CircVentNum10Bak},
    {&RectVentNum1, &RectVentNum, &RectVentNum10Bak},
    {&CircVentRadio1, &CircVentRadio, &CircVentRadio10Bak},
    {&RectVentRadio1, &RectVentRadio, &RectVentRadio10Bak},
};

// Column order matters because a swapped pair of pointers still compiles and would mix the copies.
// Row order matters too: CommittedVent stores values by row position.
constexpr Row<double> kSizes[] = {
    {&CircPortDV1, &CircPortDV10, &CircPortDV10Bak},
    {&CircPortDVmin1, &CircPortDVmin10, &CircPortDVmin10Bak},
    {&CircPortLV1, &CircPortLV10, &CircPortLV10Bak},
    {&CircPortSV1, &CircPortSV10, &CircPortSV10Bak},
    {&CircPortSVmin1, &CircPortSVmin10, &CircPortSVmin10Bak},
    {&CircDuctDV1, &CircDuctDV10, &CircDuctDV10Bak},
    {&CircDuctDVmin1, &CircDuctDVmin10, &CircDuctDVmin10Bak},
    {&CircDuctLV1, &CircDuctLV10, &CircDuctLV10Bak},
    {&CircDuctSV1, &CircDuctSV10, &CircDuctSV10Bak},
    {&CircDuctSVmin1, &CircDuctSVmin10, &CircDuctSVmin10Bak},
    {&RectPortWV1, &RectPortWV10, &RectPortWV10Bak},
    {&RectPortHV1, &RectPortHV10, &RectPortHV10Bak},
    {&RectPortLV1, &RectPortLV10, &RectPortLV10Bak},
    {&RectPortSV1, &RectPortSV10, &RectPortSV10Bak},
    {&RectPortSVmin1, &RectPortSVmin10, &RectPortSVmin10Bak},
    {&RectDuctWV1, &RectDuctWV10, &RectDuctWV10Bak},
    {&RectDuctHV1, &RectDuctHV10, &RectDuctHV10Bak},
    {&RectDuctLV1, &RectDuctLV10, &RectDuctLV10Bak},
    {&RectDuctSV1, &RectDuctSV10, &RectDuctSV10Bak},
    {&RectDuctSVmin1, &RectDuctSVmin10, &RectDuctSVmin10Bak},
};

constexpr Row<std::int32_t> kInitFlags[] = {
    {&CircDuctVentInit1, &CircDuctVentInit, &CircDuctVentInit10Bak},
    {&RectPortVentInit1, &RectPortVentInit, &RectPortVentInit10Bak},
    {&RectDuctVentInit1, &RectDuctVentInit, &RectDuctVentInit10Bak},
};

void CopyVent(Copy from, Copy to)
{
    for (const auto& row : kChoices)
        *row[to] = *row[from];
    for (const auto& row : kSizes)
        *row[to] = *row[from];
    for (const auto& row : kInitFlags)
        *row[to] = *row[from];
}

} // namespace

void PreVentParameterChangeVent1()
{
    // The volume and tuning have no table row, so they are fetched here; CopyVent alone would
    // leave the sheet with those of an earlier box.
    VB10 = VB1;
    FB10 = FB1;
    CopyVent(Committed, Working);
}

void PreVentParameterChange()
{
    PreVentParameterChangeVent1();
}

// Writes the sheet's choices, sizes and entry flags over the committed ones. VB1 and FB1 stay as
// they are.
void PostVentParameterChangeVent1()
{
    CopyVent(Working, Committed);
}

void PostVentParameterChange()
{
    PostVentParameterChangeVent1();
}

// Must run before the edits that Cancel is to undo. A second call replaces the first snapshot.
void VentParameterBackupForCancel()
{
    CopyVent(Working, Cancel);
}

// The cancel copy survives, so this can be repeated. Before the first backup that copy is all
// zeros and would clear the working one. VB10 and FB10 are not restored.
void VentParameterReturnForCancel()
{
    CopyVent(Cancel, Working);
}

// Takes the committed values out by row position, so that RestoreCommittedVent can put them back
// after a trial has overwritten them; the working and cancel copies are not included.
CommittedVent KeepCommittedVent()
{
    CommittedVent kept;
    // Stops the build when a table gains or loses a row without the same change in CommittedVent;
    // the loops below would otherwise miss a row or run past a table.
    static_assert(std::size(kChoices) == kept.choices.size() && std::size(kSizes) == kept.sizes.size() &&
                  std::size(kInitFlags) == kept.initFlags.size());
    for (std::size_t i = 0; i < kept.choices.size(); ++i)
        kept.choices[i] = *kChoices[i][Committed];
    for (std::size_t i = 0; i < kept.sizes.size(); ++i)
        kept.sizes[i] = *kSizes[i][Committed];
    for (std::size_t i = 0; i < kept.initFlags.size(); ++i)
        kept.initFlags[i] = *kInitFlags[i][Committed];
    return kept;
}

// Writes the committed column only. The working copy keeps its values until
// PreVentParameterChangeVent1 loads it again.
void RestoreCommittedVent(const CommittedVent& kept)
{
    for (std::size_t i = 0; i < kept.choices.size(); ++i)
        *kChoices[i][Committed] = kept.choices[i];
    for (std::size_t i = 0; i < kept.sizes.size(); ++i)
        *kSizes[i][Committed] = kept.sizes[i];
    for (std::size_t i = 0; i < kept.initFlags.size(); ++i)
        *kInitFlags[i][Committed] = kept.initFlags[i];
}

// Checks the sizes alone, since the integer choices and flags cannot be NaN or infinite. One such
// size makes the result false.
bool CommittedVentFinite()
{
    return std::all_of(std::begin(kSizes), std::end(kSizes),
                       [](const Row<double>& row) { return std::isfinite(*row[Committed]); });
}

// The tables clear all three copies at once. Members without a row are listed by hand below, so a
// new one has to be added there as well.
void ResetVentDesign()
{
    for (const auto& row : kChoices)
        for (auto* member : row)
            *member = 0;
    for (const auto& row : kSizes)
        for (auto* member : row)
            *member = 0;
    for (const auto& row : kInitFlags)
        for (auto* member : row)
            *member = 0;

    VB10 = FB10 = 0;
    LVP = LVD = SV11 = 0;
    VtNmPopItem = 0;
    VentOkFlag = 0;
    VentParmVarOrigin.fill(0);

    // These working values of the automatic sizing are separate from the copies above: VentForm is
    // neither VentForm1 nor VentForm10, which the tables have already cleared.
    FB = 0;
    CircPortDV = CircPortLV = CircDuctDV = CircDuctLV = 0;
    DV = LV = 0;
    VentForm = 0;
    ASmini = 0;
    k2 = 0;
    GdOptFlag = 0;

    DV10 = SV10 = LV10 = 0;
    DuctLVRaised = 0;
    VentSearchFailed = 0;
}

} // namespace orvanta
