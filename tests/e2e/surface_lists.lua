-- Every member the UI kit's list, paging, gesture and layout classes expose is reachable under its name.
local probe = GameObject.New("Probe")

local function readable(object, names)
    for name in names:gmatch("%S+") do
        local ok, problem = pcall(function() return object[name] end)
        assert(ok, tostring(problem))
    end
end
local function writable(object, names)
    for name in names:gmatch("%S+") do
        local ok, problem = pcall(function() object[name] = function() end end)
        assert(ok, tostring(problem))
    end
end
local function component(class)
    local child = GameObject.New(tostring(class))
    child.transform:SetParent(probe.transform)
    return child:AddComponent(typeof(class))
end

local drag = "OnInitializePotentialDrag OnBeginDrag OnDrag OnEndDrag"
readable(component(DragInterface), drag)
local lite = component(LiteScroll)
readable(lite, drag .. [[ Init ScrollToPosition UpdateItemPos moveScrollManually viewport content event_fallback
    fallback_ratio sliderBar vertical reverse shrinkable align decelerationRate decelerationDelta decelerationStart
    decelerationTarget decelerationSummit elasticRate decelerationSpeedThreshold Spacing LeftOffset RightOffset
    TopOffset BottomOffset NeedScroll Dirty normalizedPosition ReleaseHintThreshold NormalizedArea]])
writable(lite, [[BeginDragAction EndScrollAction UpLeftReleaseAction DownRightReleaseAction UpLeftHintAction
    DownRightHintAction]])
readable(component(RecurWrapScroll), [[RecurItem Clear AddRecurElt AddListElt AddListEltCustom ResetNormalArea
    ScrollToIndex UpdateItemPos SetMaxIndexChangeFunc SetPageChangeFunc SetTargetIndexReachFunc
    StartReachIndexChangeMonitor ScrollCount RecurCount AlignAfterStop Init vertical]])
readable(component(RecurWrapScrollItem), "SetUpdateFunc UpdateInList ExeUpdate ListParam ListParamStr FitView")
readable(component(WrapScroll), drag .. [[ OnPropagateEndDrag content viewport event_fallback fallback_ratio
    scrollType m_listElts enableDrag enableWrap sliderRatio restrainedMoveRatio baseSpeed scrollSpeedRevise
    Speed_Peak TimeDesendRatio Dragging HighLighting DragDelta AddListItem InsertItem RemoveItem ReserveItem EltIndex
    ArrangeItems resortList ClearItems ResetState ScrollToIndex ScrollToItem SetItemsChangeListener]])
readable(WrapScroll.WrapScrollAnimateType, "None Golf LinearLeft LinerRight IntToEnum")
assert(WrapScroll.WrapScrollAnimateType.LinerRight == 3)
readable(component(PageView), [[content viewport scrollType m_listElts enableDrag enableWrap Scrolling PageIndex
    PageCount OnBeginDrag OnDrag OnEndDrag AddListItem RemoveListItem ClearItems ArrageItems ScrollToIndex
    SetItemsChangeListener]])
readable(component(RecurPageScroll), [[frontPage backPage btnPrev btnNext pageHandler UISyncFunc PageIndex
    InitPageScroll ScrollToPage ScrollPage OnBeginDrag OnDrag OnEndDrag]])
readable(component(DragDispatcherScroll), "dragReceiver " .. drag)
readable(component(ClickPointerRaw), "onClick restrict blockmove slideRatio SetWrapScroll SetRectScroll " ..
         "OnPointerDown OnPointerUp OnPointerExit")
readable(component(ClickPointer), "OnPointerDown OnPointerUp OnPointerExit OnBeginDrag OnDrag OnEndDrag onClick")
readable(component(AlphaBtnImage), "SetAlphaData SetCheckFunc IsRaycastLocationValid")
readable(component(PointDownset), "Downset SetForcedSet OnPointerDown OnPointerUp OnPointerEnter OnPointerExit")
readable(component(ScrollPage), [[UpdatePages MoveNext MovePrevious LocatePage OnBeginDrag OnEndDrag moveMent
    currentPageIndex smooting OnPageChanged]])
readable(component(ValChangedWrapScroll), [[SetLeftThreshold SetRightThreshold SetLeftFunction SetMidFunction
    SetRightFunction LeftThreshold RightThreshold ValChanged horizontal content]])
readable(component(Zoomer), "SetSyncFunc SetPivot Zoom contentRect MAX_SCALE MIN_SCALE")
readable(component(BorderDragger), [[Resize SetPivot setAnchor SetStartMoveListener SetScaleChangedListener StartPos
    Viewport MaxScale ForceMinScale Exceedable ContentScale]])
writable(component(BorderDragger), "ScaleLock")
readable(component(ColliderHandler), "SetLuaFunction")
readable(component(AutoBtn), "SetAutoPress StartAuto StopAuto OnPointerClick autoPressing")
readable(component(GestureClick), "AddClick OnPointerClick OnPointerDown OnPointerUp pressThreshold")
readable(LongPress, "Get")
readable(LongPress.Get(probe), "OnPointerEnter OnPointerDown OnPointerUp durationThreshold onLongPress")
readable(LuaEventTriggerListener.Get(probe), [[OnPointerClick OnPointerEnter OnPointerExit OnPointerUp OnPointerDown
    OnSelect OnUpdateSelected OnBeginDrag OnEndDrag OnDrag onClick onEnter onExit onPress onLongPress onSelect
    onUpdateSelect onDrag onBeginDrag onEndDrag durationThreshold]])
readable(component(ShakeChecker), "SetCallback")
readable(component(UIButtonScale), [[UpdateMScale SetPointerLuaFunc OnPointerEnter OnPointerDown OnPointerUp
    tweenTarget hover pressed move duration]])
readable(component(EnPreferredLayout), [[SetDirty AddElt RemoveElt Flush childElts childSpacing parentLayout
    is_reduce align layoutType spacing left right upper lower alwaysDirty]])
component(EnPreferredLayout).minSize = 300
local toggle = component(ToggleSlider)
readable(toggle, "Value toggleValue listToggles listTogglesPoses toggleMark imgPlate plateColorToggles")
toggle.Value = 0

Object.Destroy(probe)
drive.frames(2)
print("surface lists ok")
