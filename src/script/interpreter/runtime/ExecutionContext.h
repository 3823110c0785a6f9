#pragma once
// One scope frame of a script run: the variables declared in it, the marks of
// break, continue and return, and the instance recorded by the last member
// access that produced a method group (read by the call that follows).
//
// A root frame belongs to its ScriptContext; a child frame lives on the stack
// of the node evaluation that opened it and must not outlive its parent (a
// laid-out function's call frame is kept by its layout, begun anew per call).
// Variables are shared so that a loop holding its loop variable keeps it
// even when the body redeclares the name in the same frame.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/interpreter/runtime/DeepRelease.h"
#include "script/interpreter/runtime/LocalVariable.h"
#include "script/interpreter/values/AssignPlain.h"

namespace WexScript {

class ScriptContext;

class ExecutionContext {
public:
    // A root frame of `parentContext`.
    explicit ExecutionContext(ScriptContext* parentContext);
    ~ExecutionContext() {
        // A plain value needs nothing released: it ends with the frame.
        if (!_returnValue.IsPlain()) DeepRelease::Release(_returnValue);
        if (!callerInstance.IsPlain()) DeepRelease::Release(callerInstance);
        if (_localVariables) EndVariables();
    }
    ExecutionContext(const ExecutionContext&) = delete;
    ExecutionContext& operator=(const ExecutionContext&) = delete;

    // A child frame; `loop` stops break and continue, `call` stops return.
    ExecutionContext CreateSubContext(bool loop, bool call);

    // The hash names are looked up by; nodes compute it once, when built.
    static size_t NameHash(std::string_view name) { return std::hash<std::string_view>{}(name); }

    // Stores under its name in this frame ("$" names in the top frame),
    // replacing a same-named variable of that frame.
    void DeclareVariable(std::shared_ptr<LocalVariable> variable);
    void DeclareVariable(std::shared_ptr<LocalVariable> variable, size_t nameHash);
    // The same for a new variable made of these parts; the variable comes
    // from an ended frame's slot when one of that name is free there.
    void DeclareVariable(std::string_view identifier, size_t nameHash, const Type* type, const Value& value);
    // This frame's variable, then the parent's, up to the root; null when none.
    LocalVariable* GetVariable(std::string_view identifier) const { return GetVariable(identifier, NameHash(identifier)); }
    LocalVariable* GetVariable(std::string_view identifier, size_t nameHash) const {
        const uint64_t bit = NameBit(nameHash);
        for (const ExecutionContext* c = this; c; c = c->_parentContext)
            if (c->_nameMask & bit)
                if (LocalVariable* v = c->FindOwn(identifier, nameHash)) return v;
        return nullptr;
    }
    // The variable declared in this very frame, shared; null when none.
    std::shared_ptr<LocalVariable> GetOwnVariable(std::string_view identifier) const;
    LocalVariable* FindOwn(std::string_view identifier, size_t nameHash) const {
        if (!(_nameMask & NameBit(nameHash))) return nullptr;
        int32_t i = _localVariables->Find(identifier, nameHash);
        return i < 0 ? nullptr : _localVariables->slots[static_cast<size_t>(i)].variable.get();
    }

    // A lookup remembered by a node: the variable a name found, the serial
    // of the frame that holds it, and its slot there. From a frame whose
    // chain reaches that frame without passing a frame that may hold the
    // name (its mask bit), the name finds the same variable, as long as no
    // declaration has since replaced or hidden a visible variable of that
    // name (the shadow epoch): frames never lose variables otherwise, and
    // the frames of a live frame's chain are alive. Failing that, the first
    // frame on the chain that may hold the name is asked for the name at
    // the remembered slot: a call's frames are laid out alike, so each call
    // of a function finds its parameters there without a search.
    //
    // The epoch changes only when a frame replaces a variable of its own:
    // a declaration that hides an outer name sets its frame's mask bit,
    // which stops the walk before the remembered frame.
    struct LookupCache {
        uint64_t serial = 0;
        uint64_t epoch = 0;
        LocalVariable* variable = nullptr;
        uint32_t slot = 0;
        // The name looked up: the caller's own identifier, which must
        // outlive the cache (a node's name).
        std::string_view name;
        // The call layout whose parameter the slot holds, if any (its id,
        // never reused): in any frame of that layout the slot holds that
        // parameter's variable.
        uint64_t layout = 0;
    };
    // The variable of `cache` when it holds from this frame, else nullptr:
    // the remembered frame, or the name at the remembered slot of the first
    // frame that may hold it (what a full search finds there; then
    // remembered for that frame).
    LocalVariable* Remembered(LookupCache& cache, size_t nameHash) const {
        if (!cache.variable) return nullptr;
        if (cache.epoch != s_shadowEpoch) return FirstAtSlot(cache, nameHash);
        const uint64_t bit = NameBit(nameHash);
        for (const ExecutionContext* c = this; c; c = c->_parentContext) {
            if (c->_serial == cache.serial) return cache.variable;
            if (c->_nameMask & bit) {
                if (cache.layout && c->_layoutId == cache.layout) return c->_localVariables->slots[cache.slot].variable.get();
                return c->AtSlot(cache, nameHash);
            }
        }
        return nullptr;
    }
    // This frame's serial and the shadow epoch: from the same frame, while
    // the epoch holds, a name finds what it found before (the frame's chain
    // is fixed and its frames only gain variables that hide none).
    uint64_t Serial() const { return _serial; }
    static uint64_t ShadowEpoch() { return s_shadowEpoch; }
    // The parameter variable at `slot` when this is a call frame of `layout`
    // (a remembered LookupCache::layout), else nullptr: such a frame holds
    // every parameter name itself, so this is what a search finds.
    LocalVariable* LaidOutParameter(uint64_t layout, uint32_t slot) const {
        return layout && _layoutId == layout ? _localVariables->slots[slot].variable.get() : nullptr;
    }
    // Whether this frame may hold the name (its mask bit); a frame that may
    // not finds what its parent finds.
    bool MayHold(size_t nameHash) const { return (_nameMask & NameBit(nameHash)) != 0; }
    // GetVariable, answered from `cache` when it holds, and remembered there.
    LocalVariable* GetVariable(std::string_view identifier, size_t nameHash, LookupCache& cache) const {
        if (LocalVariable* v = Remembered(cache, nameHash)) return v;
        const uint64_t bit = NameBit(nameHash);
        for (const ExecutionContext* c = this; c; c = c->_parentContext)
            if (c->_nameMask & bit) return c->SearchFrom(identifier, nameHash, cache);
        return nullptr;
    }
    // FindOwn, answered and remembered the same way.
    LocalVariable* FindOwn(std::string_view identifier, size_t nameHash, LookupCache& cache) const {
        if (cache.variable) {
            if (_serial == cache.serial && cache.epoch == s_shadowEpoch) return cache.variable;
            if (LocalVariable* v = AtRememberedSlot(cache, identifier, nameHash)) return v;
        }
        if (!(_nameMask & NameBit(nameHash))) return nullptr;
        int32_t i = _localVariables->Find(identifier, nameHash);
        if (i < 0) return nullptr;
        LocalVariable* v = _localVariables->slots[static_cast<size_t>(i)].variable.get();
        cache = LookupCache{_serial, s_shadowEpoch, v, static_cast<uint32_t>(i), identifier, ParameterLayout(static_cast<uint32_t>(i))};
        return v;
    }

    // The frame of a call of a function laid out by `layout` (a loop and a
    // call frame below `parent`), its parameters declared by SetParameter.
    // The layout keeps one frame per nesting depth of its calls: begun here
    // as a new frame (a new serial, only the parameters' names, no flow
    // marks, nothing recorded), and ended, its values released, at the end.
    class CallLayout;
    class CallFrame {
    public:
        inline CallFrame(ExecutionContext& parent, CallLayout& layout);
        ~CallFrame() { _frame.EndCall(); }
        CallFrame(const CallFrame&) = delete;
        CallFrame& operator=(const CallFrame&) = delete;
        ExecutionContext& Frame() const { return _frame; }

    private:
        ExecutionContext& _frame;
    };
    // Declares parameter `i` of the layout, once per call, in order.
    void SetParameter(size_t i, const Type* type, const Value& value) {
        LocalVariable& v = *_localVariables->slots[i].variable;
        v.variableType = type;
        // Onto the plain value the last call left (null at first); the common numbers inline (as SetValue does).
        const Type* t = value.GetType();
        const auto& hot = engine::reflect::detail::gHotTypes;
        if (value.IsPlain() && v.currentValue.IsPlain() && t && (t == hot.Int32 || t == hot.Int64 || t == hot.Double || t == hot.Boolean))
            AssignPlain(v.currentValue, value);
        else
            v.SetValue(value);
    }
    // The same for an Int32 made of `value`.
    void SetParameterInt32(size_t i, const Type* type, int32_t value) {
        LocalVariable& v = *_localVariables->slots[i].variable;
        v.variableType = type;
        EmplacePlain(v.currentValue, [&] { return Value::Int32(value); });
    }

    void Break();
    void Continue();
    // Inline: a return mostly stands in the call frame or one frame below it.
    [[gnu::always_inline]] void Return(const Value& val) {
        for (ExecutionContext* c = this; c; c = c->_parentContext) {
            c->_break = true;
            if (c->_callContext) {
                AssignPlain(c->_returnValue, val);
                break;
            }
        }
    }
    // The value a return stored in this call frame, taken out of it.
    Value TakeReturnValue() { return std::move(_returnValue); }
    // The same, where it lies, for its caller to take.
    Value& ReturnedValue() { return _returnValue; }
    void ResumeLoop() { _continue = false; }
    void ResetFlowControl();

    ExecutionContext& Top() const { return *_top; }
    bool NeedBreak() const { return _break || _continue; }
    const Value& ReturnValue() const { return _returnValue; }
    ScriptContext* ParentScriptContext() const { return _parentScriptContext; }
    ExecutionContext* ParentContext() const { return _parentContext; }

    Value callerInstance;

private:
    ExecutionContext(ExecutionContext* parent, bool loop, bool call);
    struct VariableMap;
    // A call frame kept by `layout` over `map`, begun and ended per call.
    ExecutionContext(CallLayout& layout, VariableMap* map);
    inline void BeginCall(ExecutionContext& parent);
    inline void EndCall() noexcept;

    // Names are short: compared here rather than by a library call.
    static bool SameName(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    // One bit per declared name (chosen by its hash): a frame whose mask
    // lacks a name's bit is passed over without a search.
    static uint64_t NameBit(size_t hash) { return uint64_t{1} << (static_cast<uint64_t>(hash) >> 58); }

    // The variables of one frame in declaration order, found by name. Small
    // frames (loops, calls) are scanned; a frame past kScanLimit names (the
    // root frame of the global context collects every script's top-level
    // names) also keeps an open-addressing index of slot positions.
    struct VariableMap {
        static constexpr size_t kScanLimit = 8;
        struct Slot {
            size_t hash;
            std::string_view name;  // the variable's own identifier, which never changes
            std::shared_ptr<LocalVariable> variable;
        };
        std::vector<Slot> slots;
        std::vector<int32_t> index;  // -1: empty; size a power of two, at most half full
        // Variables of the ended frames that used this map, by slot, emptied
        // and held by nothing else: the frames of one function declare the
        // same names in the same order, and take them back.
        std::vector<std::shared_ptr<LocalVariable>> spare;
        // A call layout's map: its parameter slots hold variables.
        bool laidOut = false;

        int32_t Find(std::string_view name, size_t hash) const;
        // `mayHold`: false when the frame's mask shows the name is not there yet.
        void Put(std::shared_ptr<LocalVariable> variable, size_t hash, bool mayHold = true);
        void Reindex();
    };

    // The variable at the remembered slot when it has the remembered name.
    // Only for a frame whose mask has the name's bit (it has a map).
    // The remembered slot of the first frame on the chain that may hold the name.
    [[gnu::noinline]] LocalVariable* FirstAtSlot(LookupCache& cache, size_t nameHash) const {
        const uint64_t bit = NameBit(nameHash);
        for (const ExecutionContext* c = this; c; c = c->_parentContext)
            if (c->_nameMask & bit) return c->AtSlot(cache, nameHash);
        return nullptr;
    }
    // Out of line: the loops' lookups hit their remembered frame and stay small.
    [[gnu::noinline]] LocalVariable* AtSlot(LookupCache& cache, size_t nameHash) const {
        const VariableMap::Slot* slots = _localVariables->slots.data();
        if (cache.slot >= _localVariables->slots.size()) return nullptr;
        const VariableMap::Slot& s = slots[cache.slot];
        if (s.hash != nameHash || !SameName(s.name, cache.name)) return nullptr;
        cache.serial = _serial;
        cache.epoch = s_shadowEpoch;
        cache.variable = s.variable.get();
        cache.layout = ParameterLayout(cache.slot);
        return cache.variable;
    }
    // This frame's layout when `slot` is one of its parameters' slots.
    uint64_t ParameterLayout(uint32_t slot) const { return _layout && slot < _parameters ? _layoutId : 0; }

    // GetVariable's search from this frame, the first on the chain that may
    // hold the name: its remembered slot, else every frame that may hold it;
    // remembered in `cache`.
    [[gnu::noinline]] LocalVariable* SearchFrom(std::string_view identifier, size_t nameHash, LookupCache& cache) const;
    // The variable at the remembered slot of this frame when it has that
    // name (then remembered for this frame), else nullptr.
    LocalVariable* AtRememberedSlot(LookupCache& cache, std::string_view identifier, size_t nameHash) const;

    ExecutionContext* _parentContext = nullptr;
    ExecutionContext* _top = nullptr;
    // Made at the first declaration: most frames (if branches, switch
    // sections) declare nothing. Maps of ended frames are kept, emptied, for
    // the next frames of the thread (a call needs one each time).
    VariableMap* _localVariables = nullptr;
    // The map back to the kept maps.
    void EndVariables() noexcept { ReleaseMap(_localVariables); }
    static VariableMap* AcquireMap();
    static void ReleaseMap(VariableMap* map) noexcept;
    uint64_t _nameMask = 0;
    // Unique over the process: a frame made later at the same address, or
    // a kept call frame begun again, is another frame.
    uint64_t _serial = ++s_serials;
    static inline uint64_t s_serials = 0;
    static inline uint64_t s_shadowEpoch = 0;
    ScriptContext* _parentScriptContext = nullptr;
    bool _loopContext = false;
    bool _callContext = false;
    bool _break = false;
    bool _continue = false;
    Value _returnValue;
    // A call frame's layout, which keeps it and its map; null for other frames.
    CallLayout* _layout = nullptr;
    uint64_t _layoutId = 0;
    uint32_t _parameters = 0;
};

// The frame layout of one function's calls: its parameter names, in slots
// 0..n-1 of each call frame's map. A frame and its map per nesting depth of
// its calls are kept with the parameter variables in place, so a call
// declares them by setting their values, and its end only releases them. Only for distinct
// plain names (no "$"), at most VariableMap::kScanLimit of them, all given.
class ExecutionContext::CallLayout {
public:
    CallLayout() = default;
    ~CallLayout();
    CallLayout(const CallLayout&) = delete;
    CallLayout& operator=(const CallLayout&) = delete;

    // Lays out these names (again when they differ in number).
    void Layout(std::span<const std::string* const> names);
    bool LaidOut(size_t count) const { return _laidOut && _names.size() == count; }
    // LaidOut(count) and Fits(given), at once.
    bool Ready(size_t count, size_t given) const { return _ready && _count == count && given >= count; }
    // A frame can be laid out so for a call with `given` arguments.
    bool Fits(size_t given) const { return _usable && given >= _names.size(); }

private:
    friend class ExecutionContext;
    // A kept call frame and its map.
    struct Kept {
        VariableMap map;
        ExecutionContext frame;
        explicit Kept(CallLayout& layout) : frame(layout, &map) {}
        ~Kept() { frame._localVariables = nullptr; }
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;
    };
    // The frame of the next nesting depth, its parameter variables made; nothing taken when it fails.
    ExecutionContext& Take() {
        if (_active < _kept.size() && _kept[_active]->map.laidOut) return _kept[_active++]->frame;
        return TakeNew();
    }
    ExecutionContext& TakeNew();
    // Ends a frame's use of the map it took last: the parameters' values
    // end now, as they would with their variables; one held elsewhere
    // stays there.
    void Give(VariableMap* map) noexcept {
        --_active;
        const size_t n = _count;
        VariableMap::Slot* slots = map->slots.data();
        if (slots + n != map->slots.data() + map->slots.size()) return GiveMore(map);
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<LocalVariable>& v = slots[i].variable;
            if (v.use_count() != 1) return GiveMore(map);
            // A plain value holds nothing: left for the next call to replace.
            if (!v->currentValue.IsPlain()) DeepRelease::Release(v->currentValue);
        }
    }
    void GiveMore(VariableMap* map) noexcept;

    std::vector<std::string> _names;
    std::vector<size_t> _hashes;
    uint64_t _mask = 0;
    bool _usable = false;
    bool _laidOut = false;
    // Laid out and usable; _count is the number of names.
    bool _ready = false;
    size_t _count = 0;
    // Unique over the process, new at each layout: a remembered parameter slot is of this layout.
    uint64_t _id = 0;
    static inline uint64_t s_ids = 0;
    std::vector<Kept*> _kept;  // by nesting depth
    size_t _active = 0;
};

ExecutionContext::CallFrame::CallFrame(ExecutionContext& parent, CallLayout& layout) : _frame(layout.Take()) {
    _frame.BeginCall(parent);
}

void ExecutionContext::BeginCall(ExecutionContext& parent) {
    _parentContext = &parent;
    _top = parent._top;
    _parentScriptContext = parent._parentScriptContext;
    _serial = ++s_serials;
    _nameMask = _layout->_mask;
    _break = false;
    _continue = false;
}

void ExecutionContext::EndCall() noexcept {
    // Null again for the next call, as a new frame's.
    if (!_returnValue.IsNull()) DeepRelease::Release(_returnValue);
    if (!callerInstance.IsNull()) DeepRelease::Release(callerInstance);
    _layout->Give(_localVariables);
}

}  // namespace WexScript
