#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "commander/rules/Genes.h"
#include "sandbox/Prelude.h"

namespace sandbox {

/// A player's genes, chips and gene materials.
class GeneStock {
public:
    /// Type, quality and the monster type.
    using ChipKind = std::tuple<int, int, int>;

    /// A new gene in the warehouse. The reference holds until the next one.
    GeneStruct& addGene(int type, int quality, int useFor);
    /// Gives or, with a negative amount, takes what an award key names. False for a key that is no gene matter.
    bool change(std::string_view awardKey, int amount);

    std::vector<GeneStruct> equipped() const;
    /// The members of the reply to `getGeneSys`.
    Json toJson() const;

    std::vector<GeneStruct> genes;
    std::map<ChipKind, int> chips;
    std::map<int, int> materials;

private:
    int lastId_ = 0;
};

}  // namespace sandbox
