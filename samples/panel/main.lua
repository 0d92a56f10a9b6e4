-- Opens the sample panel from its bundle through the panel manager and binds it to a script table: taps on the
-- tap detector count, the beat shows the panel's age, and the close button closes it.
SamplePanel = { taps = 0, beats = 0 }

function SamplePanel.Awake(self, go)
    self.gameObject = go
    local view = go:GetComponent(typeof(Vossel.LuaBehaviour))
    local tap = Vossel.Util.Child(go, "node_info/btn_tap"):GetComponent(typeof(ClickPointerRaw))
    view:AddClickP(tap, self.OnTap, self)
    view:AddClick(Vossel.Util.Child(go, "node_info/btn_close"), self.OnClose, self)
end

function SamplePanel.Start(self)
    self.started = true
end

function SamplePanel.Update(self)
    self.beats = self.beats + 1
    if self.beats % 30 == 0 then
        Vossel.Util.Child(self.gameObject, "node_info/txt_beats"):GetComponent(typeof(Text)).text =
            string.format("open for %d s", math.floor(self.beats / 60))
    end
end

function SamplePanel.OnTap(self)
    self.taps = self.taps + 1
    Vossel.Util.Child(self.gameObject, "node_info/txt_count"):GetComponent(typeof(Text)).text = "Taps: " .. self.taps
end

function SamplePanel.OnClose(self)
    Vossel.LuaHelper.GetPanelManager():ClosePanel("Sample")
end

function SamplePanel.OnDestroy(self)
    self.closed = true
end

local root = GameObject.FindWithTag("UIRoot")
Vossel.LuaHelper.GetPanelManager():CreatePanel("Sample", root.transform, SamplePanel)
