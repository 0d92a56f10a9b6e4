-- What every plan does first: waits out the home screen's entrance as window.sh does, then records.
local record = drive.include("record.lua")
drive.wait(function() return drive.visible("MainPanel/btn_classic") end, 60)
drive.seconds(2.5)
record.start()
return record
