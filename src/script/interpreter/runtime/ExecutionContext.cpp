/*
 * Keeps a running script's variables in frames linked to their parents. A frame takes a map from a
 * per-thread list at its first declaration, and its mask of name bits lets a search skip frames
 * that cannot hold a name. A search leaves a LookupCache with the frame's serial and the shadow
 * epoch, and hiding or replacing a variable raises that epoch. CallLayout keeps prepared frames
 * for calls and hands them out by depth, while break and continue mark frames upwards to the
 * nearest loop frame.
 */
#include "script/interpreter/runtime/ExecutionContext.h"

#include "script/interpreter/runtime/DeepRelease.h"
#include "script/interpreter/values/AssignPlain.h"

namespace WexScript {

ExecutionContext::ExecutionContext(ScriptContext* parentContext) : _top(this), _parentScriptContext(parentContext) {}

ExecutionContext::ExecutionContext(ExecutionContext* parent, bool loop, bool call)
    : _parentContext(parent),
      _top(parent->_top),
      _parentScriptContext(parent->_parentScriptContext),
      _loopContext(loop),
      _callContext(call) {}

// A call frame is its own top, so a '$' name declared in it stays in it. It is both loop and call
// frame, which ends the upward marking of Break and Continue here.
ExecutionContext::ExecutionContext(CallLayout& layout, VariableMap* map)
    : _top(this),
      _localVariables(map),
      _loopContext(true),
      _callContext(true),
      _layout(&layout),
      _layoutId(layout._id),
      _parameters(static_cast<uint32_t>(layout._count)) {}

ExecutionContext ExecutionContext::CreateSubContext(bool loop, bool call) { return ExecutionContext(this, loop, call); }


namespace {
// Emptied maps for reuse; a map that grew past kKeptSlots is freed instead,
// so one huge frame does not pin its size.
constexpr size_t kKeptMaps = 256;
constexpr size_t kKeptSlots = 64;
thread_local std::vector<void*>* t_freeMaps = nullptr;  // never destroyed: frames end until the process does
}  // namespace

// A reused map has no slots or index but still carries its spare variables, which DeclareVariable
// can take up again.
ExecutionContext::VariableMap* ExecutionContext::AcquireMap() {
    if (t_freeMaps && !t_freeMaps->empty()) {
        auto* map = static_cast<VariableMap*>(t_freeMaps->back());
        t_freeMaps->pop_back();
        return map;
    }
    return new VariableMap();
}

// Empties the map for the next frame. A variable held by nobody else moves to `spare` under its
// slot number, so a frame that declares the same names in the same order allocates none of them
// again.
void ExecutionContext::ReleaseMap(VariableMap* map) noexcept {
    map->index.clear();
    if (map->slots.capacity() > kKeptSlots) {
        delete map;
        return;
    }
    try {
        if (map->spare.size() < map->slots.size()) map->spare.resize(map->slots.size());
        for (size_t i = 0; i < map->slots.size(); ++i) {
            std::shared_ptr<LocalVariable>& v = map->slots[i].variable;
            // With another holder the variable must keep its value; clearing the slots then drops
            // just this map's share. An empty slot counts 0 and is skipped too.
            if (v.use_count() != 1) continue;
            // Its value ends now, as it would with the variable.
            DeepRelease::Release(v->currentValue);
            map->spare[i] = std::move(v);
        }
    } catch (...) {
    }
    map->slots.clear();
    // A full list or a failed allocation falls through to the delete, so the map is either listed
    // or freed.
    try {
        if (!t_freeMaps) t_freeMaps = new std::vector<void*>();
        if (t_freeMaps->size() < kKeptMaps) {
            t_freeMaps->push_back(map);
            return;
        }
    } catch (...) {
    }
    delete map;
}


// Gives the slot number, or -1. Without an index the slots are scanned; with one, the hash picks a
// cell and the search moves on cell by cell. The hash is compared before the name to spare most
// text comparisons.
int32_t ExecutionContext::VariableMap::Find(std::string_view name, size_t hash) const {
    if (index.empty()) {
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].hash == hash && SameName(slots[i].name, name)) return static_cast<int32_t>(i);
        return -1;
    }
    const size_t mask = index.size() - 1;
    // Ends at a free cell, which exists because Put and Reindex keep the index at most half full.
    for (size_t p = hash & mask;; p = (p + 1) & mask) {
        int32_t i = index[p];
        if (i < 0) return -1;
        const Slot& s = slots[static_cast<size_t>(i)];
        if (s.hash == hash && SameName(s.name, name)) return i;
    }
}

// Builds the index anew with a power of two of cells, at least twice the slots, so that `hash &
// mask` picks a cell. For 20 slots, 16 and 32 fall short of 40, so it gets 64.
void ExecutionContext::VariableMap::Reindex() {
    size_t size = 16;
    while (size < slots.size() * 2) size *= 2;
    index.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t i = 0; i < slots.size(); ++i) {
        size_t p = slots[i].hash & mask;
        while (index[p] >= 0) p = (p + 1) & mask;
        index[p] = static_cast<int32_t>(i);
    }
}

// Replaces the variable of the same name or appends a slot. `mayHold` false skips the search, so
// the caller must be sure that the name is not in the map yet.
void ExecutionContext::VariableMap::Put(std::shared_ptr<LocalVariable> variable, size_t hash, bool mayHold) {
    int32_t found = mayHold ? Find(variable->identifier, hash) : -1;
    if (found >= 0) {
        // The variable remembered for this frame is replaced.
        ++s_shadowEpoch;
        Slot& slot = slots[static_cast<size_t>(found)];
        slot.variable = std::move(variable);
        // The slot's name refers to text inside the variable, so it has to follow the new
        // variable; the old one may be gone.
        slot.name = slot.variable->identifier;
        return;
    }
    std::string_view name = variable->identifier;
    slots.push_back(Slot{hash, name, std::move(variable)});
    // The first index comes when the slots pass kScanLimit, a larger one when they pass half its
    // cells. Otherwise the new slot is just entered into the existing index.
    if (slots.size() > kScanLimit && (index.empty() || slots.size() * 2 > index.size())) {
        Reindex();
    } else if (!index.empty()) {
        const size_t mask = index.size() - 1;
        size_t p = hash & mask;
        while (index[p] >= 0) p = (p + 1) & mask;
        index[p] = static_cast<int32_t>(slots.size() - 1);
    }
}

void ExecutionContext::DeclareVariable(std::shared_ptr<LocalVariable> variable) {
    // Hashed in a statement of its own: within the call below, the move could empty the pointer
    // before the identifier is read.
    size_t hash = NameHash(variable->identifier);
    DeclareVariable(std::move(variable), hash);
}

void ExecutionContext::DeclareVariable(std::shared_ptr<LocalVariable> variable, size_t nameHash) {
    ExecutionContext& target = !variable->identifier.empty() && variable->identifier[0] == '$' ? *_top : *this;
    // Hiding a visible variable of this name ends what name nodes remember
    // per frame (IdentifierNode::FindVariable); a call's parameters, laid out
    // in a frame nothing has read from yet, need not.
    if (target.GetVariable(variable->identifier, nameHash)) ++s_shadowEpoch;
    if (!target._localVariables) target._localVariables = AcquireMap();
    const uint64_t bit = NameBit(nameHash);
    // A clear bit proves that the name is new to this frame. A set bit may come from another name
    // that shares it, so Put has to look.
    target._localVariables->Put(std::move(variable), nameHash, (target._nameMask & bit) != 0);
    target._nameMask |= bit;
}


// Tries the remembered slot in this frame first, then walks from this frame to the outermost, so
// the innermost variable of the name wins. A name found nowhere gives null and leaves the cache as
// it was.
LocalVariable* ExecutionContext::SearchFrom(std::string_view identifier, size_t nameHash, LookupCache& cache) const {
    if (cache.variable)
        if (LocalVariable* v = AtRememberedSlot(cache, identifier, nameHash)) return v;
    const uint64_t bit = NameBit(nameHash);
    // A frame without the name's bit is passed over before its map is touched, which may be null
    // there.
    for (const ExecutionContext* c = this; c; c = c->_parentContext)
        if (c->_nameMask & bit) {
            int32_t i = c->_localVariables->Find(identifier, nameHash);
            if (i >= 0) {
                LocalVariable* v = c->_localVariables->slots[static_cast<size_t>(i)].variable.get();
                cache = LookupCache{c->_serial, s_shadowEpoch, v, static_cast<uint32_t>(i), identifier,
                                    c->ParameterLayout(static_cast<uint32_t>(i))};
                return v;
            }
        }
    return nullptr;
}

// The slot number may stem from another frame, so it is only a guess until hash and name agree.
// The cached pointer itself is not followed, as its variable may have ended. A match needs no
// walk, since this frame comes before its parents.
LocalVariable* ExecutionContext::AtRememberedSlot(LookupCache& cache, std::string_view identifier, size_t nameHash) const {
    if (!_localVariables || cache.slot >= _localVariables->slots.size()) return nullptr;
    const VariableMap::Slot& s = _localVariables->slots[cache.slot];
    if (s.hash != nameHash || !SameName(s.name, identifier)) return nullptr;
    cache = LookupCache{_serial, s_shadowEpoch, s.variable.get(), cache.slot, identifier, ParameterLayout(cache.slot)};
    return cache.variable;
}
void ExecutionContext::DeclareVariable(std::string_view identifier, size_t nameHash, const Type* type, const Value& value) {
    ExecutionContext& target = !identifier.empty() && identifier[0] == '$' ? *_top : *this;
    std::shared_ptr<LocalVariable> variable;
    if (VariableMap* map = target._localVariables ? target._localVariables : (target._localVariables = AcquireMap())) {
        // The slot number the variable gets if it is appended, and so the place where ReleaseMap
        // would have left its predecessor.
        const size_t at = map->slots.size();
        if (at < map->spare.size() && map->spare[at] && SameName(map->spare[at]->identifier, identifier)) {
            LocalVariable& v = *map->spare[at];
            v.variableType = type;
            v.SetValue(value);  // onto its null value, as a new variable's
            // Taken out after SetValue, so a store that throws leaves the spare in place.
            variable = std::move(map->spare[at]);
        }
    }
    if (!variable) variable = LocalVariable::Make(std::string(identifier), type, value);
    // As above: hiding a visible variable ends what name nodes remember.
    if (target.GetVariable(identifier, nameHash)) ++s_shadowEpoch;
    const uint64_t bit = NameBit(nameHash);
    target._localVariables->Put(std::move(variable), nameHash, (target._nameMask & bit) != 0);
    target._nameMask |= bit;
}

// Looks in this frame alone, not in its parents. The caller shares ownership, and while it does,
// ReleaseMap leaves the variable's value alone.
std::shared_ptr<LocalVariable> ExecutionContext::GetOwnVariable(std::string_view identifier) const {
    if (!_localVariables) return nullptr;
    int32_t i = _localVariables->Find(identifier, NameHash(identifier));
    return i < 0 ? nullptr : _localVariables->slots[static_cast<size_t>(i)].variable;
}

ExecutionContext::CallLayout::~CallLayout() {
    for (Kept* kept : _kept) delete kept;
}

// Prepares the frames' shape for a parameter list. Once laid out, only the number of names is
// compared, and an equal number returns at once.
void ExecutionContext::CallLayout::Layout(std::span<const std::string* const> names) {
    if (_laidOut && names.size() == _names.size()) return;
    // Running calls use the frames in `_kept`, so these cannot be deleted now.
    if (_active != 0) {
        // Changed while a call runs: calls take the ordinary way until none runs.
        _usable = false;
        _ready = false;
        return;
    }
    for (Kept* kept : _kept) delete kept;
    _kept.clear();
    _laidOut = true;
    _id = ++s_ids;
    _names.clear();
    _hashes.clear();
    _mask = 0;
    for (const std::string* n : names) {
        _names.push_back(*n);
        _hashes.push_back(NameHash(*n));
        _mask |= NameBit(_hashes.back());
    }
    // Within kScanLimit the parameters are found by scanning, without an index.
    _usable = _names.size() <= VariableMap::kScanLimit;
    for (size_t i = 0; i < _names.size(); ++i) {
        // A '$' name belongs to the top frame, and a repeated name, as in (a, b, a), would fill
        // two slots where Put keeps one.
        if (_names[i].empty() || _names[i][0] == '$') _usable = false;
        for (size_t j = 0; j < i; ++j)
            if (_names[j] == _names[i]) _usable = false;
    }
    _count = _names.size();
    _ready = _usable;
}

// Hands out the kept frame for the current call depth, adding one when calls nest deeper than
// before. Parameter variables left from an earlier call stay, and only missing ones are made.
ExecutionContext& ExecutionContext::CallLayout::TakeNew() {
    if (_active == _kept.size()) {
        auto kept = std::make_unique<Kept>(*this);
        kept->map.slots.reserve(_names.size() + 2);
        _kept.push_back(kept.get());
        // Released after the push, so a push_back that throws still frees the frame.
        kept.release();
    }
    Kept& kept = *_kept[_active];
    VariableMap* map = &kept.map;
    map->slots.resize(_names.size());
    for (size_t i = 0; i < _names.size(); ++i) {
        VariableMap::Slot& slot = map->slots[i];
        if (slot.variable) continue;
        slot.variable = LocalVariable::Make(_names[i], nullptr, Value());
        slot.hash = _hashes[i];
        slot.name = slot.variable->identifier;
    }
    map->laidOut = true;
    // Raised last: an allocation that fails above leaves the number of running calls as it was.
    ++_active;
    return kept.frame;
}

// Brings a map back to its parameters after a call. A parameter nobody else holds keeps its
// variable with a null value; a shared one is let go, and TakeNew fills the gap.
void ExecutionContext::CallLayout::GiveMore(VariableMap* map) noexcept {
    const size_t n = _names.size();
    auto& slots = map->slots;
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<LocalVariable>& v = slots[i].variable;
        if (!v) continue;  // released before this map came here
        if (v.use_count() == 1) {
            DeepRelease::Release(v->currentValue);
        } else {
            v.reset();
            map->laidOut = false;
        }
    }
    // Slots past the parameters are the call's own locals; they go to `spare` as in ReleaseMap,
    // and the erase below runs even if that fails.
    if (slots.size() > n) {
        try {
            if (map->spare.size() < slots.size()) map->spare.resize(slots.size());
            for (size_t i = n; i < slots.size(); ++i) {
                std::shared_ptr<LocalVariable>& v = slots[i].variable;
                if (v.use_count() != 1) continue;
                DeepRelease::Release(v->currentValue);
                map->spare[i] = std::move(v);
            }
        } catch (...) {
        }
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(n), slots.end());
    }
    // Locals may have pushed the map past kScanLimit; an index kept from then would point at
    // erased slots.
    map->index.clear();
}

// Marks each frame on the way, the loop frame included, so the statement lists in between stop as
// well. From a section's body in a switch, that is the body's frame and the switch's.
void ExecutionContext::Break() {
    for (ExecutionContext* c = this; c; c = c->_parentContext) {
        c->_break = true;
        if (c->_loopContext) break;
    }
}

void ExecutionContext::Continue() {
    for (ExecutionContext* c = this; c; c = c->_parentContext) {
        c->_continue = true;
        if (c->_loopContext) break;
    }
}

// Clears this frame alone; marks set on its parents stay.
void ExecutionContext::ResetFlowControl() {
    _returnValue = Value();
    _break = false;
    _continue = false;
}

}  // namespace WexScript
